#include "platform/desktop/DisplayLoss.h"

#include "platform/desktop/StartRefusals.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

QString lostLine;
// Where the compositor listens, as the Wayland client library finds it.
QByteArray compositorSocket;
QtMessageHandler passOn = nullptr;
bool (*connectionBroken)() = nullptr;

// Marked by the X client library itself, whether the server ended or
// dropped the program's client.
bool XConnectionBroken() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

// The toolkit shows no handle of its Wayland connection on every release, so
// it is found by its other end, the compositor's socket; that end closed,
// the connection is gone.
bool CompositorHungUp() {
    DIR* descriptors = opendir("/proc/self/fd");
    if (descriptors == nullptr) {
        return false;
    }
    bool hungUp = false;
    while (const dirent* entry = readdir(descriptors)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == dirfd(descriptors)) {
            continue;
        }
        sockaddr_un peer{};
        socklen_t length = sizeof(peer);
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            peer.sun_family != AF_UNIX ||
            std::strncmp(peer.sun_path, compositorSocket.constData(), sizeof(peer.sun_path)) != 0) {
            continue;
        }
        pollfd connection{static_cast<int>(fd), POLLRDHUP, 0};
        hungUp = poll(&connection, 1, 0) == 1 &&
                 (connection.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
        break;
    }
    closedir(descriptors);
    return hungUp;
}

void EndIfLost(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg && connectionBroken()) {
        RefuseStart(lostLine);
    }
    passOn(type, context, text);
}

} // namespace

void EndOnDisplayLoss(const QString& display) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        connectionBroken = XConnectionBroken;
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        const QByteArray name = QFile::encodeName(display);
        compositorSocket = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
        connectionBroken = CompositorHungUp;
    } else {
        return;
    }
    lostLine = QStringLiteral("the connection to the display '%1' was lost").arg(display);
    passOn = qInstallMessageHandler(EndIfLost);
}
