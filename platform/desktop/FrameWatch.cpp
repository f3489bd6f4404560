#include "platform/desktop/FrameWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

FrameWatch::FrameWatch(QWidget& window, std::function<void(const QMargins&)> changed)
    : window_(window), changed_(std::move(changed)) {
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameWatch::~FrameWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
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
        CheckSoon();
        break;
    default:
        break;
    }
    return false;
}

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || watched_ == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto window = static_cast<xcb_window_t>(watched_->winId());
    switch (event->response_type & ~0x80) {
    case XCB_REPARENT_NOTIFY:
        if (static_cast<const xcb_reparent_notify_event_t*>(message)->window == window) {
            CheckSoon();
        }
        break;
    case XCB_PROPERTY_NOTIFY:
        if (static_cast<const xcb_property_notify_event_t*>(message)->window == window) {
            CheckSoon();
        }
        break;
    default:
        break;
    }
    return false;
}

void FrameWatch::CheckSoon() {
    QTimer::singleShot(0, this, &FrameWatch::Check);
}

void FrameWatch::Check() {
    if (watched_ != nullptr && watched_->frameMargins() != margins_) {
        margins_ = watched_->frameMargins();
        changed_(margins_);
    }
}
