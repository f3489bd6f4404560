// The colour dialog opened, painted and cancelled many times over, on the
// display the environment names, as the main window's "&Colorir" opens it.
// Prints the resident memory after a warm-up and after each thousand
// openings, with the C library's free memory given back as the idle program
// gives it back, and the growth from the warm-up to the end.

#include "platform/dialogs/ColorChooser.h"
#include "platform/dialogs/ColorDialog.h"

#include "ResidentMemory.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWarmUp = 200;
constexpr int kOpenings = 6000;

// Once the program is idle the C library's free pages go back.
double IdleResidentMib() {
    malloc_trim(0);
    return ResidentMib();
}

// Answers each chooser once it shows, from within its modal loop: widened,
// so that every part is made and painted, then cancelled.
class Answer : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* chooser = dynamic_cast<ColorChooser*>(watched);
        if (event->type() == QEvent::Show && chooser != nullptr) {
            QMetaObject::invokeMethod(
                chooser, [chooser] { Cancel(*chooser); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Cancel(ColorChooser& chooser) {
        chooser.Widen();
        if (!QTest::qWaitForWindowExposed(&chooser)) {
            std::fputs("color_dialog_bench: the dialog did not show\n", stderr);
            std::exit(1);
        }
        chooser.repaint();
        chooser.reject();
    }
};

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    TColorDialog dialog;
    Answer answer;
    QApplication::instance()->installEventFilter(&answer);
    for (int opening = 0; opening < kWarmUp; ++opening) {
        dialog.Execute();
    }
    const double warm = IdleResidentMib();
    std::printf("color_dialog_rss_mib after %d openings: %.2f\n", kWarmUp, warm);
    for (int opening = 1; opening <= kOpenings; ++opening) {
        dialog.Execute();
        if (opening % 1000 == 0) {
            std::printf("color_dialog_rss_mib after %d more: %.2f\n", opening, IdleResidentMib());
        }
    }
    const double growth = IdleResidentMib() - warm;
    std::printf("color_dialog_growth_mib %d openings: %.2f\n", kOpenings, growth);
    return 0;
}
