/*
 * Runs dbus-daemon as a child process and learns the bus's address from the first line it prints.
 * That address is then handed to programs through their environment, or to dbus-send as an
 * argument. It stays empty if the start fails, with the reason in error_.
 */
#include "tests/acceptance/SessionBus.h"

namespace {

// Without forking, the daemon stays the very process that was started; with 1, the address goes to
// its standard output.
QStringList Arguments(const QString& address) {
    QStringList arguments = {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")};
    if (!address.isEmpty()) {
        arguments.append(QStringLiteral("--address=") + address);
    }
    return arguments;
}

} // namespace

SessionBus::SessionBus(const QString& address)
    // It finds the services it may start on the system's data folders.
    : daemon_(QStringLiteral("dbus-daemon"), Arguments(address),
              Child::Only({"PATH", "XDG_DATA_DIRS"}),
              Child::Options{.ownGroup = true, .errorsInFile = true}) {
    if (!daemon_.Error().isEmpty()) {
        error_ = daemon_.Error();
        return;
    }
    // It prints its address once it takes connections.
    const std::optional<QByteArray> printed = daemon_.FirstLine();
    if (!printed || printed->isEmpty()) {
        error_ = QStringLiteral("dbus-daemon gave no address: ") + daemon_.Written();
        return;
    }
    address_ = QString::fromLatin1(*printed);
}

QProcessEnvironment SessionBus::Joined(QProcessEnvironment environment) const {
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    return environment;
}

// The bus is named by argument, so dbus-send needs no session variable and gets only PATH.
std::optional<QByteArray> SessionBus::Send(const QStringList& arguments) const {
    return Child::Output(QStringLiteral("dbus-send"),
                         QStringList{QStringLiteral("--bus=") + address_} + arguments,
                         Child::Only({"PATH"}));
}
