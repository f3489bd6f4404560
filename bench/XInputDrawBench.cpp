// The program's resident memory over 100,000 "&Desenhar" clicks sent as real
// X input: the built program on an Xvfb of its own, "Retângulo" chosen and the
// four boxes filled, then button presses and releases through the XTEST
// extension (or, with "xdotool", each batch as one `xdotool click --repeat`),
// each batch handled by the program before the next is sent.
// Prints "xrss CLICKS KIB idle KIB" a line: once the clicks so far are
// handled, and once the program has stayed idle for a while; then the peak
// and the growth after warm-up.
//
//   x_draw_bench [CLICKS [BATCH [xdotool]]]

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/acceptance/XcbTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "x_draw_bench: %s\n", why.toLocal8Bit().constData());
    std::exit(1);
}

// A field of the process's status, in KiB: "VmRSS", "VmHWM".
long StatusKib(qint64 pid, const char* field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("the program is gone"));
    }
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').front().toLong();
        }
    }
    Fail(QStringLiteral("no ") + QLatin1String(field));
}

// The time all the threads of a process have run, in nanoseconds, up to now:
// the scheduler's own counts lag behind a thread that runs on.
long long CpuNs(qint64 pid) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(pid), &clock) != 0 ||
        clock_gettime(clock, &time) != 0) {
        Fail(QStringLiteral("process %1 is gone").arg(pid));
    }
    return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

// Whether a thread of the process runs or is ready to run.
bool Runnable(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (stat.open(QIODevice::ReadOnly)) {
            // The state follows the name, which is in parentheses and may hold any.
            const QByteArray line = stat.readAll();
            if (line.mid(line.lastIndexOf(')') + 2, 1) == "R") {
                return true;
            }
        }
    }
    return false;
}

// Once the program is idle, its resident memory, in KiB, after it has stayed
// put for two seconds: what the program keeps between bursts of input.
long IdleKib(qint64 pid) {
    using namespace std::chrono_literals;
    long kib = StatusKib(pid, "VmRSS");
    auto since = std::chrono::steady_clock::now();
    const auto giveUp = since + 20s;
    while (std::chrono::steady_clock::now() - since < 2s &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(50ms);
        const long now = StatusKib(pid, "VmRSS");
        if (now != kib) {
            kib = now;
            since = std::chrono::steady_clock::now();
        }
    }
    return kib;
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
        // The toolkit sends its answers to pings to whoever hears the root
        // window's structure.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        protocols_ = Atom(connection_, "WM_PROTOCOLS");
        ping_ = Atom(connection_, "_NET_WM_PING");
        if (protocols_ == XCB_ATOM_NONE || ping_ == XCB_ATOM_NONE) {
            Fail(QStringLiteral("the X connection broke"));
        }
        ucred peer{};
        socklen_t size = sizeof peer;
        if (getsockopt(xcb_get_file_descriptor(connection_), SOL_SOCKET, SO_PEERCRED, &peer,
                       &size) != 0) {
            Fail(QStringLiteral("the X server's process is unknown"));
        }
        server_ = peer.pid;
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

    // Returns once the program has handled all input sent so far and painted.
    // The answer to a ping says the program has read what came before it,
    // not that it has handled it: the toolkit answers as it reads, and
    // queues the input for later. From then on the program runs, or is
    // ready to, or waits for the X server, which then runs or is ready to; so
    // a millisecond in which neither of them did means it is done.
    void WaitForProgram(const FigurasWindow& window) {
        Ping(window);
        const qint64 pid = window.ProcessId();
        const auto ran = [this, pid] { return CpuNs(pid) + CpuNs(server_); };
        long long before = ran();
        for (int still = 0; still < 2;) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            const long long now = ran();
            still = now == before && !Runnable(pid) && !Runnable(server_) ? still + 1 : 0;
            before = now;
        }
    }

private:
    void Ping(const FigurasWindow& window) {
        const auto target = static_cast<xcb_window_t>(window.Id());
        const xcb_client_message_event_t ping =
            ProtocolsMessage(target, protocols_, {ping_, ++pings_, target});
        xcb_send_event(connection_, 0, target, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&ping));
        xcb_flush(connection_);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd connection{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&connection, 1, 1'000);
            while (const XcbOwned<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
                if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
                    continue;
                }
                const auto* pong = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
                if (pong->type == protocols_ && pong->data.data32[0] == ping_ &&
                    pong->data.data32[1] == pings_) {
                    return;
                }
            }
            if (xcb_connection_has_error(connection_) != 0) {
                Fail(QStringLiteral("the X connection broke"));
            }
            if (!window.Running()) {
                Fail(QStringLiteral("the program ended: ") + window.Ending());
            }
        }
        Fail(QStringLiteral("the program answered no ping in ten minutes"));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t protocols_ = XCB_NONE;
    xcb_atom_t ping_ = XCB_NONE;
    std::uint32_t pings_ = 0;
    qint64 server_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 100'000;
    // Clicks sent before waiting for the program: with 1 each gets its own
    // paint, as when a user clicks; more are handled together and painted once.
    const int batch = argc > 2 ? std::atoi(argv[2]) : 1;
    // As a user's tool, or an attacker's, sends them: one client request a click.
    const bool xdotool = argc > 3 && std::strcmp(argv[3], "xdotool") == 0;
    if (clicks < 1'000 || batch < 1 || (argc > 3 && !xdotool)) {
        Fail(
            QStringLiteral("usage: x_draw_bench [CLICKS [BATCH [xdotool]]], at least 1000 clicks"));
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
    mouse.WaitForProgram(window);
    // The middle of the rectangle the boxes describe: black once it is drawn.
    const QPoint inside =
        window.OnScreen(FigurasWindow::Places().Imagem.topLeft() + QPoint{20 + 15, 10 + 20});
    if (qGray(display.Screenshot().pixel(inside)) < 128) {
        Fail(QStringLiteral("the picture is not empty before the clicks"));
    }
    std::printf("xrss 0 %ld idle %ld\n", StatusKib(pid, "VmRSS"), IdleKib(pid));
    std::fflush(stdout);

    // Warm-up is the first 10,000; after that every 20,000, a whole batch of
    // the largest bench/run sends.
    std::vector<int> checkpoints{1'000};
    for (int at = 10'000; at < clicks; at += at < 20'000 ? 10'000 : 20'000) {
        checkpoints.push_back(at);
    }
    checkpoints.push_back(clicks);
    long warm = 0;
    long last = 0;
    int sent = 0;
    for (const int checkpoint : checkpoints) {
        if (checkpoint <= sent) {
            continue;
        }
        while (sent < checkpoint) {
            const int now = std::min(batch, checkpoint - sent);
            if (xdotool) {
                if (!display.Run(QStringLiteral("xdotool"),
                                 {QStringLiteral("click"), QStringLiteral("--repeat"),
                                  QString::number(now), QStringLiteral("--delay"),
                                  QStringLiteral("0"), QStringLiteral("1")})) {
                    Fail(QStringLiteral("xdotool failed"));
                }
            } else {
                for (int i = 0; i < now; ++i) {
                    mouse.Click();
                }
            }
            sent += now;
            mouse.WaitForProgram(window);
        }
        const long handled = StatusKib(pid, "VmRSS");
        last = IdleKib(pid);
        if (sent <= 10'000) {
            warm = last;
        }
        std::printf("xrss %d %ld idle %ld\n", sent, handled, last);
        std::fflush(stdout);
    }
    // Idle is idle: a program that keeps waking up is no better than one that keeps memory.
    const long long cpuBefore = CpuNs(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double idleCpuMs = static_cast<double>(CpuNs(pid) - cpuBefore) / 1e6;
    std::printf("peak %ld KiB, %.1f ms CPU in 2 s idle\n", StatusKib(pid, "VmHWM"), idleCpuMs);
    std::printf("growth when idle after warm-up %+.2f MiB (target 5 MiB)\n",
                static_cast<double>(last - warm) / 1024.0);
    if (qGray(display.Screenshot().pixel(inside)) >= 128) {
        Fail(QStringLiteral("the clicks drew nothing"));
    }
    if (!window.Running()) {
        Fail(QStringLiteral("the program ended: ") + window.Ending());
    }
    return 0;
}
