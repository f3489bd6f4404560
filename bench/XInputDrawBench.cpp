// The program's resident memory over 100,000 "&Desenhar" clicks sent as real
// X input: the built program on an Xvfb of its own, "Retângulo" chosen and the
// four boxes filled, then button presses and releases through the XTEST
// extension, each batch handled by the program before the next is sent.
// Prints "xrss CLICKS KIB" a line, then the growth after warm-up.
//
//   x_draw_bench [CLICKS [BATCH]]

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "x_draw_bench: %s\n", why.toLocal8Bit().constData());
    std::exit(1);
}

// VmRSS of the process, in KiB.
long ResidentKib(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("the program is gone"));
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    Fail(QStringLiteral("no VmRSS"));
}

// The time the program's main thread has run, in nanoseconds.
long long CpuNs(qint64 pid) {
    QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (!schedstat.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("the program is gone"));
    }
    return schedstat.readAll().split(' ').front().toLongLong();
}

// A connection of our own to the display, which plays the mouse through XTEST.
class FakeMouse {
public:
    explicit FakeMouse(const QString& display)
        : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            Fail(QStringLiteral("cannot connect to ") + display);
        }
        const auto* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
        if (xtest == nullptr || xtest->present == 0) {
            Fail(QStringLiteral("the X server has no XTEST"));
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~FakeMouse() { xcb_disconnect(connection_); }
    FakeMouse(const FakeMouse&) = delete;
    FakeMouse& operator=(const FakeMouse&) = delete;

    void MoveTo(QPoint where) {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                            static_cast<std::int16_t>(where.x()),
                            static_cast<std::int16_t>(where.y()), 0);
    }

    void Click() {
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    }

    // Returns once the server has passed all input so far on and the
    // program's main thread has stopped running for a while: it has handled
    // the input and painted.
    void WaitForProgram(qint64 pid) {
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr),
            &std::free);
        if (!reply) {
            Fail(QStringLiteral("the X connection broke"));
        }
        long long before = CpuNs(pid);
        for (int still = 0; still < 2;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const long long now = CpuNs(pid);
            still = now == before ? still + 1 : 0;
            before = now;
        }
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 100'000;
    // Clicks sent before waiting for the program: with 1 each gets its own
    // paint, as when a user clicks; more are handled together and painted once.
    const int batch = argc > 2 ? std::atoi(argv[2]) : 1;
    if (clicks < 1'000 || batch < 1) {
        Fail(QStringLiteral("usage: x_draw_bench [CLICKS [BATCH]], at least 1000 clicks"));
    }
    const VirtualDisplay display;
    if (!display.Ready()) {
        Fail(display.Error());
    }
    FigurasWindow window(display);
    if (window.Id() == 0) {
        Fail(QStringLiteral("no window showed; the program is %1 and wrote:\n%2")
                 .arg(window.Ending(), window.Errors()));
    }
    window.Choose(FigurasWindow::Kind::Retangulo);
    window.Fill(FigurasWindow::Box::Topo, QStringLiteral("10"));
    window.Fill(FigurasWindow::Box::Esquerda, QStringLiteral("20"));
    window.Fill(FigurasWindow::Box::Largura, QStringLiteral("30"));
    window.Fill(FigurasWindow::Box::Altura, QStringLiteral("40"));

    FakeMouse mouse(display.Name());
    const qint64 pid = window.ProcessId();
    mouse.MoveTo(window.OnScreen(FigurasWindow::Places().btDesenhar.center()));
    mouse.WaitForProgram(pid);
    // The middle of the rectangle the boxes describe: black once it is drawn.
    const QPoint inside =
        window.OnScreen(FigurasWindow::Places().Imagem.topLeft() + QPoint{20 + 15, 10 + 20});
    if (qGray(display.Screenshot().pixel(inside)) < 128) {
        Fail(QStringLiteral("the picture is not empty before the clicks"));
    }
    std::printf("xrss 0 %ld\n", ResidentKib(pid));
    std::fflush(stdout);

    long warm = 0;
    long last = 0;
    int sent = 0;
    for (const int wanted : {1'000, 10'000, 50'000, clicks}) {
        const int checkpoint = std::min(wanted, clicks);
        while (sent < checkpoint) {
            for (int i = 0; i < batch && sent < checkpoint; ++i, ++sent) {
                mouse.Click();
            }
            mouse.WaitForProgram(pid);
        }
        last = ResidentKib(pid);
        if (checkpoint == 1'000) {
            warm = last;
        }
        std::printf("xrss %d %ld\n", checkpoint, last);
        std::fflush(stdout);
        if (checkpoint >= clicks) {
            break;
        }
    }
    std::printf("growth after warm-up %+.2f MiB (target 5 MiB)\n",
                static_cast<double>(last - warm) / 1024.0);
    if (qGray(display.Screenshot().pixel(inside)) >= 128) {
        Fail(QStringLiteral("the clicks drew nothing"));
    }
    if (!window.Running()) {
        Fail(QStringLiteral("the program ended: ") + window.Ending());
    }
    return 0;
}
