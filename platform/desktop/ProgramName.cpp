#include "platform/desktop/ProgramName.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>

void NameProgram(const QString& title) {
    // The toolkit's X client takes the window class from the application's name.
    QCoreApplication::setApplicationName(title);
}

void NameDesktopEntry(const QString& entry) {
    QGuiApplication::setDesktopFileName(entry);
}

void ShowProgramName(QWidget& window) {
    const QString name = QCoreApplication::applicationName();
    window.setWindowIconText(name);
    // The toolkit sets the icon name only for newer window managers
    // (_NET_WM_ICON_NAME); older ones and their icon boxes read WM_ICON_NAME.
    // Other platforms may offer an X connection of their own (offscreen
    // does, for OpenGL); the window is not on it.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr) {
        return;
    }
    const QByteArray latin1 = name.toLatin1();
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_ICON_NAME,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(latin1.size()),
                        latin1.constData());
}
