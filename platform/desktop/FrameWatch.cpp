#include "platform/desktop/FrameWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

// Qt 6.8's GNOME decoration (adwaita) draws a shadow this wide all round.
constexpr int kAdwaitaShadow = 10;

bool DecorationInstalled(const QByteArray& name) {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QLatin1String("/wayland-decoration-client/lib") + QLatin1String(name) +
                             QLatin1String(".so"));
}

// Where the compositor leaves the frame to the client, Qt's Wayland plugin
// draws it, and reports as the frame all it draws around the client area,
// the decoration's shadow included. The compositor shows and places the
// window without the shadow, and so the user sees it: the window's outer
// size is the frame's without it. Qt tells no one the shadow's width; of its
// own decorations GNOME's alone draws one, the one it chooses on GNOME and
// where QT_WAYLAND_DECORATION names it, and not around a maximised window.
QMargins ToolkitShadow(const QWindow& window, const QMargins& frame) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        (window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0 ||
        !DecorationInstalled("adwaita")) {
        return {};
    }
    const QByteArray named = qgetenv("QT_WAYLAND_DECORATION");
    const bool adwaita = !named.isEmpty() && DecorationInstalled(named)
                             ? named == "adwaita"
                             : qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME");
    const QMargins shadow(kAdwaitaShadow, kAdwaitaShadow, kAdwaitaShadow, kAdwaitaShadow);
    // A compositor that draws the frame itself leaves the toolkit none to draw.
    const bool drawn = frame.left() >= shadow.left() && frame.top() >= shadow.top() &&
                       frame.right() >= shadow.right() && frame.bottom() >= shadow.bottom();
    return adwaita && drawn ? shadow : QMargins();
}

} // namespace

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
    if (watched_ == nullptr) {
        return;
    }
    const QMargins drawn = watched_->frameMargins();
    const QMargins seen = drawn - ToolkitShadow(*watched_, drawn);
    if (seen != margins_) {
        margins_ = seen;
        changed_(margins_);
    }
}
