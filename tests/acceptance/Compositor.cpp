/*
 * Starts Weston or mutter with private home and runtime folders and waits until its Wayland socket
 * appears. The constructor builds the environment, adds what the chosen compositor needs, starts
 * it and then polls for the socket. A step that fails leaves its reason in error_ and ends the
 * setup, which is what Ready() reports. ClientEnvironment() then points a program at the same
 * folder and socket name. On destruction the compositor goes before its bus, and the folders go
 * last.
 */
#include "tests/acceptance/Compositor.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

namespace {

// One fixed name serves several compositors at once, as each has a runtime folder of its own.
const QString kSocket = QStringLiteral("figuras-wayland");

// The scale enters twice: with scale 2 the width and height passed are double the display's
// constants and --scale=2 is added, while scale 1 adds no option.
QStringList WestonArguments(const Compositor::Setup& setup, const QString& config) {
    QStringList arguments = {
        setup.display != nullptr ? QStringLiteral("--backend=x11-backend.so")
                                 : QStringLiteral("--backend=headless-backend.so"),
        // Drawn by the CPU: a virtual display has no GPU to offer.
        QStringLiteral("--use-pixman"),
        QStringLiteral("--width=%1").arg(VirtualDisplay::kWidth * setup.scale),
        QStringLiteral("--height=%1").arg(VirtualDisplay::kHeight * setup.scale),
        QStringLiteral("--socket=") + kSocket};
    if (setup.scale != 1) {
        arguments.append(QStringLiteral("--scale=%1").arg(setup.scale));
    }
    // Without a file of the test's own, weston is told to read none, so that no configuration
    // found on the machine changes the result.
    arguments.append(config.isEmpty() ? QStringLiteral("--no-config")
                                      : QStringLiteral("--config=") + config);
    return arguments;
}

} // namespace

Compositor::Compositor(Setup setup) {
    // Wayland sockets live in the runtime folder, private to its user.
    if (!runtime_.isValid() || !home_.isValid()) {
        error_ = QStringLiteral("no runtime folder: ") + runtime_.errorString();
        return;
    }
    // A nested weston is an X client and needs the display's variables; a headless compositor
    // starts from PATH alone.
    QProcessEnvironment environment =
        setup.display != nullptr ? setup.display->Environment() : Child::Only({"PATH"});
    // Set after the base environment is chosen, so these replace any values the display's
    // environment brought along.
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    if (setup.kind == Kind::Weston) {
        QString config;
        if (!setup.westonConfig.isEmpty()) {
            config = runtime_.filePath(QStringLiteral("weston.ini"));
            QFile file(config);
            // The file is closed, and so flushed, at the end of this block, before weston starts
            // and reads it.
            if (!file.open(QIODevice::WriteOnly) || file.write(setup.westonConfig) < 0) {
                error_ = QStringLiteral("cannot write ") + config;
                return;
            }
        }
        compositor_ = std::make_unique<Child>(QStringLiteral("weston"),
                                              WestonArguments(setup, config), environment,
                                              Child::ServerOptions());
    } else {
        if (setup.display != nullptr) {
            error_ = QStringLiteral("mutter runs headless only here");
            return;
        }
        // GNOME's own compositor, as GNOME 43 and 48 run it; it keeps its
        // settings in memory, and names itself on a bus of its own.
        bus_ = std::make_unique<SessionBus>();
        // Checked before Joined(), so that mutter never starts without its bus.
        if (!bus_->Ready()) {
            error_ = bus_->Error();
            return;
        }
        environment = bus_->Joined(environment);
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        // The scale only enlarges the virtual monitor here: 2 doubles both sides, and no scale
        // option is passed. The westonConfig text isn't used for mutter.
        compositor_ = std::make_unique<Child>(
            QStringLiteral("mutter"),
            QStringList{QStringLiteral("--headless"), QStringLiteral("--wayland"),
                        QStringLiteral("--no-x11"), QStringLiteral("--wayland-display=") + kSocket,
                        QStringLiteral("--virtual-monitor"),
                        QStringLiteral("%1x%2")
                            .arg(VirtualDisplay::kWidth * setup.scale)
                            .arg(VirtualDisplay::kHeight * setup.scale)},
            environment, Child::ServerOptions());
    }
    // Reached only when one of the branches has created compositor_, which the wait uses without a
    // null check.
    WaitForSocket();
}

void Compositor::WaitForSocket() {
    if (!compositor_->Error().isEmpty()) {
        error_ = compositor_->Error();
        return;
    }
    const QDeadlineTimer deadline(Child::kPatienceMs);
    // The socket's file is the sign of readiness. It is looked for before the deadline is checked,
    // about every 10 ms, so a socket already there ends the wait at once.
    while (!QFileInfo::exists(runtime_.filePath(kSocket))) {
        // Also the pause between looks: it returns early if the compositor ends.
        if (compositor_->waitForFinished(10) || deadline.hasExpired()) {
            error_ = QStringLiteral("the compositor made no socket; it wrote:\n") +
                     compositor_->Written();
            return;
        }
    }
}

QProcessEnvironment Compositor::ClientEnvironment() const {
    // HOME is the test's own here, not the private folder the compositor got.
    QProcessEnvironment environment = Child::Only({"PATH", "HOME"});
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // A bare name, which Wayland clients look up inside XDG_RUNTIME_DIR, so the two variables must
    // stay together.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return environment;
}
