#pragma once

#include "tests/acceptance/Child.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// A D-Bus session bus of the test's own (dbus-daemon), so that nothing a test
// does reaches the user's bus and nothing of the user's reaches the test.
// It leads a process group: what it starts for its clients ends with it.
class SessionBus {
public:
    // Listening where dbus-daemon chooses, or at `address` where given (a
    // user's own bus, as at $XDG_RUNTIME_DIR/bus).
    explicit SessionBus(const QString& address = {});

    // False when the bus did not come up; Error() says why.
    bool Ready() const { return !address_.isEmpty(); }
    const QString& Error() const { return error_; }
    const QString& Address() const { return address_; }

    // `environment` with this bus as its session bus.
    QProcessEnvironment Joined(QProcessEnvironment environment) const;

    // dbus-send on this bus, for a reply: its output where it succeeded.
    std::optional<QByteArray> Send(const QStringList& arguments) const;

private:
    Child daemon_;
    QString address_;
    QString error_;
};
