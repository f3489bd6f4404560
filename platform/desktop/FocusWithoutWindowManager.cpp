#include "platform/desktop/FocusWithoutWindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// A window manager is the one client the server lets redirect the root
// window's children: whether one runs is whether anyone asked for that.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t window) {
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (geometry == nullptr) {
        return true;
    }
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeReply> root(
        xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, geometry->root), nullptr));
    return root == nullptr || (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

} // namespace

void TakeFocusWithoutWindowManager(QWidget& window) {
    // Other platforms may offer an X connection of their own (offscreen
    // does, for OpenGL); the window is not on it.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr) {
        return;
    }
    if (!WindowManagerRuns(x11->connection(), static_cast<xcb_window_t>(window.winId()))) {
        // With no window manager to ask, the toolkit sets the server's input
        // focus on the window, once the window is mapped.
        window.activateWindow();
    }
}
