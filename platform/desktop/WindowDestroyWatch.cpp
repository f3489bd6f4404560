/*
 * Installs itself as a native event filter for as long as it lives, and calls the callback when
 * the X server reports the watched widget's window destroyed. The events themselves go on to the
 * toolkit untouched.
 */
#include "platform/desktop/WindowDestroyWatch.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

WindowDestroyWatch::WindowDestroyWatch(QWidget& window, std::function<void()> destroyed)
    : window_(&window), destroyed_(std::move(destroyed)) {
    // The application object must exist already, and must still exist in the destructor.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyWatch::~WindowDestroyWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || window_ == nullptr) {
        return false;
    }
    // A notice sent by a client (high bit set) destroys nothing: only the
    // server's own counts.
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (event->response_type != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
    // internalWinId() is 0 while the widget has no native window; unlike winId(), asking does not
    // create one.
    if (window_->internalWinId() != 0 && destroy->window == window_->internalWinId()) {
        destroyed_();
    }
    return false;
}
