#include "platform/desktop/StartSnapshot.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariant>
#include <QtEndian>
#include <QtGlobal>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// A portal that answers at all answers in a few milliseconds; the start
// waits no longer for one that is stuck.
constexpr int kPortalPatienceMs = 250;

constexpr const char* kVariables[] = {
    "QT_QPA_PLATFORM",         "XDG_SESSION_TYPE", "WAYLAND_DISPLAY",      "WAYLAND_SOCKET",
    "DISPLAY",                 "QT_FONT_DPI",      "QT_WAYLAND_FORCE_DPI", "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS", "XDG_RUNTIME_DIR",  "DBUS_SESSION_BUS_ADDRESS",
    "QT_NO_XDG_DESKTOP_PORTAL"};

bool IsSocket(const QByteArray& path) {
    struct stat info {};
    return stat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// What the toolkit takes without a word and without making anything: an
// absolute path to a directory of this user's that no one else may enter.
bool FitsRuntimeDir(const QByteArray& path) {
    if (!path.startsWith('/')) {
        return false;
    }
    struct stat info {};
    return lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & 07777) == 0700;
}

// The one the toolkit makes, in the temporary folder, named after the user.
QByteArray RuntimeDirToolkitMakes() {
    const passwd* user = getpwuid(geteuid());
    if (user == nullptr) {
        return {};
    }
    QByteArray temporary = qgetenv("TMPDIR");
    while (temporary.size() > 1 && temporary.endsWith('/')) {
        temporary.chop(1);
    }
    return (temporary.isEmpty() ? QByteArray("/tmp") : temporary) + "/runtime-" + user->pw_name;
}

void ReadRuntimeDir(StartSnapshot& snapshot) {
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    snapshot.runtimeDirFits = FitsRuntimeDir(given);
    // Each asked only where those before do not fit: the user database may
    // be far away.
    using Candidate = QByteArray (*)();
    for (const Candidate candidate :
         {+[] { return "/run/user/" + QByteArray::number(geteuid()); }, &RuntimeDirToolkitMakes,
          +[] { return qgetenv("HOME"); }}) {
        if (snapshot.runtimeDirFits) {
            break;
        }
        if (const QByteArray folder = candidate(); FitsRuntimeDir(folder)) {
            snapshot.fittingRuntimeDir = folder;
            break;
        }
    }
    const QByteArray display =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : "wayland-0";
    const auto socketIn = [&](const QByteArray& folder) {
        return display.startsWith('/') ? IsSocket(display)
                                       : !folder.isEmpty() && IsSocket(folder + '/' + display);
    };
    snapshot.waylandSocketInGiven = socketIn(given);
    snapshot.waylandSocketInFitting = socketIn(snapshot.fittingRuntimeDir.value_or(""));
    snapshot.userBus = !given.isEmpty() && IsSocket(given + "/bus");
}

std::optional<long long> Limit(int resource, rlim_t unit) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    return static_cast<long long>(limit.rlim_cur / unit);
}

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

QByteArray PropertyValue(const Reply<xcb_get_property_reply_t>& reply) {
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property) {
    return xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                            1U << 20U);
}

// Xft.dpi as the toolkit finds it among the resources: the last line that
// begins "Xft.dpi:" and a tab, as xrdb writes it.
std::optional<QByteArray> ResourceDpi(const QByteArray& resources) {
    std::optional<QByteArray> dpi;
    for (const QByteArray& line : resources.split('\n')) {
        if (line.startsWith("Xft.dpi:\t")) {
            dpi = line.mid(9);
        }
    }
    return dpi;
}

// The setting `name` of an XSETTINGS property: a byte order, a serial, a
// count, then each setting as its type, its name padded to four bytes, its
// serial and its value; an integer in decimal, a string as it stands.
std::optional<QByteArray> XSetting(const QByteArray& data, QByteArrayView name) {
    const bool bigEndian = !data.isEmpty() && data[0] != 0;
    qsizetype at = 8;
    const auto card = [&](qsizetype bytes) -> std::optional<quint32> {
        if (at + bytes > data.size()) {
            return std::nullopt;
        }
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
        at += bytes;
        if (bytes == 2) {
            return bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
        }
        return bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    };
    const auto padded = [](qsizetype bytes) { return (bytes + 3) / 4 * 4; };
    const std::optional<quint32> count = card(4);
    for (quint32 i = 0; count && i < *count && at + 4 <= data.size(); ++i) {
        const char type = data[at];
        at += 2;
        const std::optional<quint32> length = card(2);
        if (!length || at + padded(*length) + 4 > data.size()) {
            return std::nullopt;
        }
        const QByteArrayView own(data.constData() + at, *length);
        at += padded(*length) + 4; // the name, then the setting's serial
        std::optional<QByteArray> value;
        if (type == 0) {
            const std::optional<quint32> integer = card(4);
            if (!integer) {
                return std::nullopt;
            }
            value = QByteArray::number(static_cast<qint32>(*integer));
        } else if (type == 1) {
            const std::optional<quint32> bytes = card(4);
            if (!bytes || at + padded(*bytes) > data.size()) {
                return std::nullopt;
            }
            value = data.mid(at, *bytes);
            at += padded(*bytes);
        } else if (type == 2) {
            at += 8; // a colour, four 16-bit channels
        } else {
            return std::nullopt;
        }
        if (own == name) {
            return value;
        }
    }
    return std::nullopt;
}

// The X server, over one connection: whether it answers, Xft.dpi and the
// settings daemon's Xft/DPI, the requests of each step sent together.
StartSnapshot::XServer ReadXServer() {
    StartSnapshot::XServer server;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return server;
    }
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> owned(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection) != 0) {
        return server;
    }
    server.answered = true;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) {
        xcb_screen_next(&screens);
    }
    const QByteArray selectionName = "_XSETTINGS_S" + QByteArray::number(screenNumber);
    const QByteArray settingsName = "_XSETTINGS_SETTINGS";
    const auto intern = [&](const QByteArray& name) {
        return xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()),
                               name.constData());
    };
    const xcb_intern_atom_cookie_t selectionAsked = intern(selectionName);
    const xcb_intern_atom_cookie_t settingsAsked = intern(settingsName);
    const xcb_get_property_cookie_t resourcesAsked =
        AskProperty(connection, screens.data->root, XCB_ATOM_RESOURCE_MANAGER);
    const Reply<xcb_intern_atom_reply_t> selection(
        xcb_intern_atom_reply(connection, selectionAsked, nullptr));
    const Reply<xcb_intern_atom_reply_t> settings(
        xcb_intern_atom_reply(connection, settingsAsked, nullptr));
    const Reply<xcb_get_property_reply_t> resources(
        xcb_get_property_reply(connection, resourcesAsked, nullptr));
    if (resources != nullptr && resources->type != XCB_NONE) {
        server.xftDpi = ResourceDpi(PropertyValue(resources));
    }
    if (selection == nullptr || selection->atom == XCB_ATOM_NONE || settings == nullptr ||
        settings->atom == XCB_ATOM_NONE) {
        return server;
    }
    const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection->atom), nullptr));
    if (owner == nullptr || owner->owner == XCB_WINDOW_NONE) {
        return server;
    }
    const Reply<xcb_get_property_reply_t> published(xcb_get_property_reply(
        connection, AskProperty(connection, owner->owner, settings->atom), nullptr));
    if (published != nullptr && published->type != XCB_NONE) {
        server.xsettingsDpi = XSetting(PropertyValue(published), "Xft/DPI");
    }
    return server;
}

QDBusPendingCall AskPortal(QDBusConnection& bus, const QString& group, const QString& key) {
    QDBusMessage read = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    read << group << key;
    return bus.asyncCall(read, kPortalPatienceMs);
}

// Read's value comes in a variant, and portals put that in one more.
QVariant PortalValue(QDBusPendingCall& call) {
    call.waitForFinished();
    const QDBusMessage reply = call.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    QVariant value = reply.arguments().constFirst();
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    return value;
}

// The appearance's colour scheme, which no Qt the program runs on reads
// before its first window (6.4 and 6.8 never, 6.11 only after it starts),
// and on Wayland GNOME's text size, asked together.
void ReadPortal(StartSnapshot& snapshot, bool wayland) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusPendingCall colorScheme = AskPortal(bus, QStringLiteral("org.freedesktop.appearance"),
                                             QStringLiteral("color-scheme"));
    if (wayland) {
        QDBusPendingCall textScaling = AskPortal(
            bus, QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("text-scaling-factor"));
        if (const QVariant value = PortalValue(textScaling);
            value.metaType() == QMetaType::fromType<double>()) {
            snapshot.textScaling = value.toDouble();
        }
    }
    if (const QVariant value = PortalValue(colorScheme);
        value.metaType() == QMetaType::fromType<quint32>()) {
        snapshot.colorScheme = value.toUInt();
    }
}

bool AsksPortal(const StartSnapshot& snapshot) {
    const auto& environment = snapshot.environment;
    const bool bus = !environment.contains("DBUS_SESSION_BUS_ADDRESS")
                         ? snapshot.userBus
                         : !environment.at("DBUS_SESSION_BUS_ADDRESS").isEmpty();
    return bus && !environment.contains("QT_NO_XDG_DESKTOP_PORTAL");
}

} // namespace

StartSnapshot TakeStartSnapshot() {
    StartSnapshot snapshot;
    for (const char* name : kVariables) {
        if (qEnvironmentVariableIsSet(name)) {
            snapshot.environment.emplace(name, qgetenv(name));
        }
    }
    ReadRuntimeDir(snapshot);
    snapshot.addressSpaceMib = Limit(RLIMIT_AS, rlim_t{1024} * 1024);
    snapshot.openFiles = Limit(RLIMIT_NOFILE, 1);
    // The X server is asked only where the toolkit is to go there, and the
    // portal only where it opens a display.
    std::optional<QByteArray> platform = ChoosePlatform(snapshot);
    if (platform && PlatformName(*platform) == "xcb") {
        snapshot.x = ReadXServer();
        platform = ChoosePlatform(snapshot);
    }
    if (platform) {
        const QByteArray name = PlatformName(*platform);
        const bool wayland = name.startsWith("wayland");
        if ((wayland || name == "xcb") && AsksPortal(snapshot)) {
            ReadPortal(snapshot, wayland);
        }
    }
    return snapshot;
}
