// Hostile input on the real main window, on the display the environment
// names: the longest text an entry box takes, a 16 MiB paste through the X
// clipboard (served by xclip), long pastes replaced over and over, and error
// boxes one after another. Prints one figure a line, then a small table.

#include "platform/forms/Application.h"
#include "platform/forms/ErrorBox.h"
#include "ui/Principal.h"

#include "ResidentMemory.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* message) {
    std::fprintf(stderr, "input_bench: %s\n", message);
    std::exit(1);
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Lets the event loop run, the cursor blinking, for that long.
void Idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool ClipboardOffersText() {
    QProcess query;
    query.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                 QStringLiteral("-target"), QStringLiteral("TARGETS"), QStringLiteral("-out")});
    return query.waitForFinished() && query.exitStatus() == QProcess::NormalExit &&
           query.exitCode() == 0;
}

// Another program owns the clipboard, as when the user copied from it.
std::unique_ptr<QProcess> Copy(const QByteArray& text) {
    auto owner = std::make_unique<QProcess>();
    owner->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                           QStringLiteral("clipboard"), QStringLiteral("-in")});
    if (!owner->waitForStarted()) {
        Fail("xclip did not start");
    }
    owner->write(text);
    while (owner->bytesToWrite() > 0 && owner->waitForBytesWritten(10'000)) {
    }
    owner->closeWriteChannel();
    const QDeadlineTimer deadline(20'000);
    while (QApplication::clipboard()->ownsClipboard() || !ClipboardOffersText()) {
        if (deadline.hasExpired()) {
            Fail("the clipboard did not offer the text");
        }
    }
    return owner;
}

void PasteOver(QLineEdit& edit) {
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

// Answers each error box once it shows, from within its modal loop.
class BoxAnswer : public QObject {
public:
    explicit BoxAnswer(std::function<void(ErrorBox&)> answer) : answer_(std::move(answer)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* box = dynamic_cast<ErrorBox*>(watched);
            box != nullptr && event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                box, [this, box] { answer_(*box); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void(ErrorBox&)> answer_;
};

} // namespace

int main(int, char** argv) {
    TApplication application(argv[0]);
    Application->CreateForm(Form1);
    if (Form1 == nullptr) {
        return 1;
    }
    TForm1& form = *Form1;
    int boxes = 0;
    Clock::time_point pressed;
    double boxUpMs = 0;
    const BoxAnswer answer([&](ErrorBox& box) {
        boxUpMs = MsSince(pressed);
        ++boxes;
        // Answered once it is on the screen, as a user would.
        if (!QTest::qWaitForWindowExposed(&box)) {
            Fail("the error box did not show");
        }
        box.OkButton().click();
    });
    form.Show();
    if (!QTest::qWaitForWindowExposed(form.Widget())) {
        Fail("the window did not show");
    }
    const auto& items = form.rgTiposFiguras->Items();
    const auto rectangle = std::find(items.begin(), items.end(), "Ret\u00e2ngulo");
    form.rgTiposFiguras->Button(static_cast<int>(rectangle - items.begin()))->click();
    form.edTopo->SetText("10");
    form.edEsquerda->SetText("20");
    form.edLargura->SetText("30");
    QLineEdit& altura = form.edAltura->LineEdit();
    form.Widget()->activateWindow();
    altura.setFocus();

    // A 16 MiB paste through the X clipboard, and "&Desenhar" on what is kept.
    auto owner = Copy(QByteArray(16 * 1024 * 1024, '1'));
    auto start = Clock::now();
    PasteOver(altura);
    const double pasteMs = MsSince(start);
    std::printf("paste16mib_ms %.1f kept %lld\n", pasteMs,
                static_cast<long long>(altura.text().size()));
    pressed = Clock::now();
    form.btDesenhar->Click();
    const double firstBoxUpMs = boxUpMs;
    std::printf("desenhar_box_ms %.1f\n", firstBoxUpMs);

    // The longest text in the focused box: what the idle window costs.
    altura.setText(QString(TEdit::kMaxLength, u'1'));
    form.Widget()->activateWindow();
    altura.setFocus();
    if (!QTest::qWaitForWindowActive(form.Widget()) || !altura.hasFocus()) {
        Fail("the box did not get the focus");
    }
    Idle(1000);
    const double cpuBefore = CpuSeconds();
    start = Clock::now();
    Idle(10'000);
    const double idlePercent = 100.0 * (CpuSeconds() - cpuBefore) / (MsSince(start) / 1000.0);
    std::printf("idle_cpu_percent %.2f\n", idlePercent);

    // Pasting the longest text and replacing it, a hundred times.
    QApplication::clipboard()->clear();
    const QString longest(TEdit::kMaxLength, u'1');
    double firstRound = 0;
    for (int round = 1; round <= 100; ++round) {
        QApplication::clipboard()->setText(longest);
        PasteOver(altura);
        if (altura.text() != longest) {
            Fail("the paste did not arrive");
        }
        QApplication::clipboard()->setText(QStringLiteral("40"));
        PasteOver(altura);
        QCoreApplication::processEvents();
        if (round == 1) {
            firstRound = ResidentMib();
        }
    }
    const double lastRound = ResidentMib();
    std::printf("paste_rounds_mib %.2f %.2f\n", firstRound, lastRound);

    // Error boxes one after another.
    altura.setText(QStringLiteral("4x"));
    double firstBox = 0;
    for (int i = 1; i <= 3000; ++i) {
        form.btDesenhar->Click();
        if (i == 100) {
            firstBox = ResidentMib();
        }
    }
    const double lastBox = ResidentMib();
    std::printf("error_boxes_mib %.2f %.2f shown %d\n", firstBox, lastBox, boxes);

    std::printf("\n%-52s %s\n", "", "measured");
    std::printf("%-52s %.0f ms, %lld characters kept\n", "16 MiB paste (target 500 ms)", pasteMs,
                static_cast<long long>(TEdit::kMaxLength));
    std::printf("%-52s %.1f ms\n", "\"&Desenhar\" on it, to the box (target 100 ms)", firstBoxUpMs);
    std::printf("%-52s %.2f %%\n", "idle, longest text in the focused box (target 1 %)",
                idlePercent);
    std::printf("%-52s %+.2f MiB\n", "100 paste rounds, round 1 -> 100 (target 10 MiB)",
                lastRound - firstRound);
    std::printf("%-52s %+.2f MiB\n", "3,000 error boxes, box 100 -> 3,000 (target 2 MiB)",
                lastBox - firstBox);
    owner.reset();
    return 0;
}
