// A drag across the colour dialog's rainbow, against the same drag across
// the toolkit's own colour dialog: for each motion, the time from the motion
// to its pixels sent to the screen, the field and all that follows it
// repainted (luminance bar, colour shown, number boxes). Prints both medians
// and the ratio with its target. Runs on the platform Qt is given
// (offscreen, or xcb on an Xvfb as bench/run does).
//
//   drag_bench [MOTIONS]

#include "platform/dialogs/ColorChooser.h"
#include "platform/dialogs/HueSaturationField.h"

#include "PaintCounter.h"

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kTarget = 1.5;

void Send(QWidget& field, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, field.mapToGlobal(at), button, buttons, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(&field, &event);
}

// One pressed drag of `motions` moves between two far points of the field; the
// microseconds of each from the motion until the event loop has painted and
// flushed the field.
std::vector<double> Drag(QWidget& field, int motions) {
    const PaintCounter count(field);
    const QPoint from(field.width() / 4, field.height() / 3);
    const QPoint to(field.width() * 3 / 4, field.height() * 2 / 3);
    Send(field, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    std::vector<double> us;
    for (int i = 0; i < motions; ++i) {
        const int before = count.Count();
        const auto start = std::chrono::steady_clock::now();
        Send(field, QEvent::MouseMove, i % 2 == 0 ? to : from, Qt::NoButton, Qt::LeftButton);
        // A paint is flushed in the same pass of the loop that paints it.
        while (count.Count() == before) {
            QApplication::processEvents();
        }
        QApplication::processEvents();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    Send(field, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    return us;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

[[noreturn]] void Fail(const char* message) {
    std::fprintf(stderr, "drag_bench: %s\n", message);
    std::exit(1);
}

QWidget& Shown(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        Fail("a dialog never showed");
    }
    return window;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int motions = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2000;

    ColorChooser chooser;
    chooser.Widen();
    Shown(chooser);
    auto* ours = chooser.findChild<HueSaturationField*>();

    QColorDialog toolkit;
    toolkit.setOption(QColorDialog::DontUseNativeDialog);
    toolkit.move(chooser.frameGeometry().topRight());
    Shown(toolkit);
    QWidget* theirs = nullptr;
    for (auto* child : toolkit.findChildren<QWidget*>()) {
        if (QByteArray(child->metaObject()->className()).endsWith("QColorPicker")) {
            theirs = child;
        }
    }
    if (ours == nullptr || theirs == nullptr) {
        Fail("a dialog has no hue and saturation field");
    }

    // In turns, so that whatever else the machine does falls on both alike;
    // the first turn only warms the caches.
    std::vector<double> oursUs;
    std::vector<double> theirsUs;
    constexpr int kTurns = 11;
    for (int turn = -1; turn < kTurns; ++turn) {
        const std::vector<double> a = Drag(*ours, motions / kTurns);
        const std::vector<double> b = Drag(*theirs, motions / kTurns);
        if (turn >= 0) {
            oursUs.insert(oursUs.end(), a.begin(), a.end());
            theirsUs.insert(theirsUs.end(), b.begin(), b.end());
        }
    }
    const double mine = Median(oursUs);
    const double qt = Median(theirsUs);
    std::printf("(f) a drag on the colour dialog's rainbow, motion to flushed paint, median of "
                "%zu on %s\n",
                oursUs.size(), qPrintable(QGuiApplication::platformName()));
    std::printf("    %-42s %12.1f us\n", "QColorDialog", qt);
    std::printf("    %-42s %12.1f us\n", "figuras", mine);
    std::printf("    %-42s %12.2fx %s\n", "figuras / QColorDialog (target <= 1.50x)", mine / qt,
                mine / qt <= kTarget ? "met" : "MISSED");
    return 0;
}
