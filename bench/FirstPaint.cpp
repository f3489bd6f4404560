// Linked into a program, reports its first painted window and ends it: prints
// "first-paint NANOSECONDS" (steady clock) on standard output. The program's
// own sources stay as they are; the probe comes in through Qt's start-up hook.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Every widget of the window is painted and the window flushed in
            // the same pass; the next turn of the event loop comes after it.
            QTimer::singleShot(0, [] { Report(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void Report() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // Nothing after the first paint is measured, not even the teardown.
        std::_Exit(0);
    }

    bool seen_ = false;
};

void InstallFirstPaintProbe() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintProbe(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintProbe)
