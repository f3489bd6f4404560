#include "platform/desktop/ToolkitStart.h"

#include "platform/desktop/StartRefusals.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/stat.h>

#include <mutex>

namespace {

// libdbus, asked for the session bus where the environment names none and
// the user has no bus of their own, autolaunches one: it forks dbus-launch,
// which starts a dbus-daemon that outlives us and notes it under $HOME. The
// toolkit asks for the bus for accessibility alone, so we go without: an
// address of no known kind makes that request fail at once. Without a bus no
// desktop portal can answer either, so the toolkit is told not to ask one:
// Qt 6.8 asks at start-up and, never answered, leaves its question behind.
void RefuseAutolaunchedBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray userBus =
            QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")) + "/bus";
        struct stat info {};
        if (stat(userBus.constData(), &info) == 0 && S_ISSOCK(info.st_mode)) {
            return;
        }
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_NO_XDG_DESKTOP_PORTAL", "1");
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What the toolkit says while it starts is held back, so that a failed start
// shows our one line alone, and passed on once it has started. Its threads
// may speak too, hence the lock.
std::mutex heldLock;
bool holding = false;
QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;

void PassOn(const HeldMessage& message) {
    if (passOn != nullptr) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passOn(message.type, context, message.text);
    }
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Held back, it would wait with the toolkit for a thread that never comes.
    EndIfThreadStartFailed(text);
    if (type == QtFatalMsg) {
        // Its platform was seen able to start (PlatformTrouble), and yet it
        // did not: its own first line is all there is to say.
        RefuseStart(text.section(u'\n', 0, 0));
    }
    const HeldMessage message{type, context.category, text};
    const std::lock_guard lock(heldLock);
    if (holding) {
        held.append(message);
    } else {
        PassOn(message);
    }
}

} // namespace

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv) {
    RefuseAutolaunchedBus();
    {
        const std::lock_guard lock(heldLock);
        holding = true;
        passOn = qInstallMessageHandler(HoldStartMessage);
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    const std::lock_guard lock(heldLock);
    holding = false;
    for (const HeldMessage& message : std::as_const(held)) {
        PassOn(message);
    }
    held.clear();
    return application;
}
