#include "platform/controls/FrameWatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

FrameWatch::FrameWatch(QWidget& window, std::function<void(const QMargins&)> changed)
    : window_(window), changed_(std::move(changed)) {
    window_.installEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        QWindow* native = window_.windowHandle();
        if (event->type() == QEvent::Show && native != nullptr && native != watched_) {
            watched_ = native;
            watched_->installEventFilter(this);
            // Where the window system draws the frame itself, it is known now.
            Check();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
        // Looked at once the widget has seen the event too: a resize that
        // comes with the new frame, as when the window is maximised, is then
        // known to whoever is told.
        QTimer::singleShot(0, this, &FrameWatch::Check);
        break;
    default:
        break;
    }
    return false;
}

void FrameWatch::Check() {
    if (watched_ != nullptr && watched_->frameMargins() != margins_) {
        margins_ = watched_->frameMargins();
        changed_(margins_);
    }
}
