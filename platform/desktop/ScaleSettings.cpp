/*
 * Gathers what the environment, the X display and the desktop's portal say of scale and
 * resolution, and settles on values within fixed bounds. IgnoreUnusableScaleSettings comes first:
 * it drops an unusable QT_SCALE_FACTOR, fills the sources and lets ChooseResolution pick among
 * them. TakeOverScaleSettings has to follow it, since it empties the variables the first step
 * checks; ScaleSettingFor then works from the copies it kept. DesktopTextScale runs after the
 * toolkit's start and relies on the program name and the usersDpi flag left by the first step.
 */
#include "platform/desktop/ScaleSettings.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtEndian>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr double kLeastScale = 0.5;
constexpr double kGreatestScale = 8;
constexpr int kDesignDpi = 96;
constexpr int kLeastDpi = 48;
constexpr int kGreatestDpi = 768;
constexpr int kXSettingsUnit = 1024;
// A portal that answers at all answers in a few milliseconds; the start
// waits no longer for one that is stuck.
constexpr int kPortalPatienceMs = 250;

// Both are empty until TakeOverScaleSettings fills them, and an empty text counts as a scale of 1.
QString allScreens;
QString eachScreen;
// Names the program in the lines that say a setting is ignored.
std::string settingsProgram;
// The resolution is the one the user set for the toolkit.
bool usersDpi = false;

bool Usable(double scale) {
    return std::isfinite(scale) && scale >= kLeastScale && scale <= kGreatestScale;
}

// Takes 64 bits so that a value is judged before ChooseResolution narrows it to int; this check is
// what keeps that cast from losing anything.
bool UsableDpi(qint64 dpi) {
    return dpi >= kLeastDpi && dpi <= kGreatestDpi;
}

// Gives the neutral factor 1 for text that is no number or lies out of range, so callers can
// multiply without a further check: "2" gives 2, "99" gives 1.
double ScaleOrOne(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && Usable(value) ? value : 1.0;
}

QString Ignored(const char* setting, const QByteArray& value, const char* wanted) {
    return QString::fromLatin1(setting) + QStringLiteral(" '") + QString::fromUtf8(value) +
           QStringLiteral("' is not ") + QString::fromLatin1(wanted) +
           QStringLiteral("; it is ignored");
}

void Say(const QStringList& lines) {
    for (const QString& line : lines) {
        std::fputs((settingsProgram + ": " + line.toStdString() + '\n').c_str(), stderr);
    }
}

// xcb wants a connection that failed to open released by xcb_disconnect too, so this deleter also
// serves the early return in AddXSources.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
// xcb allocates its replies with malloc and leaves them to the caller to free.
struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// The display the toolkit will open, where it goes to X at all.
bool GoesToX() {
    // The toolkit's platform may be a list: "wayland;xcb" counts as X here because it contains
    // "xcb", provided DISPLAY is set.
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    return (platforms.isEmpty() || platforms.contains("xcb")) &&
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

// A property of `window` whole, or nothing where it has none.
std::optional<QByteArray> Property(xcb_connection_t* connection, xcb_window_t window,
                                   xcb_atom_t property) {
    // The length is counted in units of four bytes, so 1U << 20U asks for up to 4 MiB in one
    // request.
    const std::unique_ptr<xcb_get_property_reply_t, Free> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1U << 20U),
        nullptr));
    // A window that lacks the property still answers, with type none; a null reply means the
    // request itself failed.
    if (reply == nullptr || reply->type == XCB_NONE) {
        return std::nullopt;
    }
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

xcb_atom_t Atom(xcb_connection_t* connection, const QByteArray& name) {
    // The 1 asks for an existing atom: a name nobody has interned comes back as XCB_ATOM_NONE
    // instead of being created on the server. A failed request ends the same way.
    const std::unique_ptr<xcb_intern_atom_reply_t, Free> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.constData()),
        nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Xft.dpi as the toolkit reads it from the root window's resources.
std::optional<QByteArray> ResourceDpi(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const std::optional<QByteArray> resources =
        Property(connection, screen.root, XCB_ATOM_RESOURCE_MANAGER);
    std::optional<QByteArray> dpi;
    for (const QByteArray& line : resources.value_or(QByteArray()).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == "Xft.dpi") {
            // The search goes on after a match, so the last of several Xft.dpi lines counts.
            dpi = line.mid(colon + 1).trimmed();
        }
    }
    return dpi;
}

// The integer setting `name` of an XSETTINGS property: a byte order, a
// serial, a count, then each setting as its type, its name padded to four
// bytes, its serial and its value.
std::optional<qint64> XSettingsInteger(const QByteArray& data, QByteArrayView name) {
    // Empty data passes as little-endian and then yields nothing, as the count cannot be read.
    const bool bigEndian = !data.isEmpty() && data[0] != 0;
    qsizetype at = 0;
    // Reads a number of two or four bytes at `at` and moves past it. Where the data ends too soon
    // it returns nothing and leaves `at` where it was. Qt's readers take any address, so the
    // number need not be aligned.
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
    // Rounds up to a multiple of four: the 7 bytes of "Xft/DPI" take up 8, and 8 stays 8.
    const auto padded = [](qsizetype bytes) { return (bytes + 3) / 4 * 4; };
    // The byte order with its three bytes of padding, then the four-byte serial, come before the
    // count.
    at = 8;
    const std::optional<quint32> count = card(4);
    // The four bytes asked for are the type, one byte of padding and the two-byte name length. The
    // test also ends the walk where the count promises more settings than the data holds.
    for (quint32 i = 0; count && i < *count && at + 4 <= data.size(); ++i) {
        const char type = data[at];
        at += 2;
        const std::optional<quint32> length = card(2);
        // Name and serial must both lie within the data before the view below is made.
        if (!length || at + padded(*length) + 4 > data.size()) {
            return std::nullopt;
        }
        const QByteArrayView own(data.constData() + at, *length);
        at += padded(*length) + 4; // the name, then the setting's serial
        switch (type) {
        case 0: { // an integer
            const std::optional<quint32> value = card(4);
            if (!value) {
                return std::nullopt;
            }
            // The value was read whatever the name, because the walk has to pass it to reach the
            // next setting.
            if (own == name) {
                // Going through qint32 keeps the sign: 0xFFFFFFFF comes out as -1, not as
                // 4294967295.
                return static_cast<qint32>(*value);
            }
            break;
        }
        case 1: { // a string
            const std::optional<quint32> bytes = card(4);
            if (!bytes) {
                return std::nullopt;
            }
            at += padded(*bytes);
            break;
        }
        case 2: // a colour, four 16-bit channels
            at += 8;
            break;
        default:
            // The length of an unknown type's value cannot be told, so the settings after it
            // cannot be found either.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Xft/DPI as the settings daemon of the screen publishes it, if one runs.
std::optional<qint64> XSettingsDpi(xcb_connection_t* connection, int screenNumber) {
    // The settings daemon of a screen owns a selection named after it, _XSETTINGS_S0 for screen 0,
    // and keeps the settings as a property of the owning window.
    const xcb_atom_t selection =
        Atom(connection, "_XSETTINGS_S" + QByteArray::number(screenNumber));
    const std::unique_ptr<xcb_get_selection_owner_reply_t, Free> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr));
    if (selection == XCB_ATOM_NONE || owner == nullptr || owner->owner == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    const std::optional<QByteArray> settings =
        Property(connection, owner->owner, Atom(connection, "_XSETTINGS_SETTINGS"));
    return settings ? XSettingsInteger(*settings, "Xft/DPI") : std::nullopt;
}

// What the X display announces, where the toolkit will go there.
void AddXSources(ResolutionSources& sources) {
    int screenNumber = 0;
    const Connection connection(xcb_connect(nullptr, &screenNumber));
    // xcb_connect does not report failure with a null pointer; the connection's error state has to
    // be asked.
    if (xcb_connection_has_error(connection.get()) != 0) {
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // Walks to the screen that DISPLAY names. Stopping while one is left keeps the iterator on the
    // last screen if the number is too high, so that `data` can still be read.
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) {
        xcb_screen_next(&screens);
    }
    sources.xftDpi = ResourceDpi(connection.get(), *screens.data);
    sources.xsettingsDpi = XSettingsDpi(connection.get(), screenNumber);
}

// GNOME's text-scaling-factor, as the settings portal gives it.
std::optional<double> PortalTextScaling() {
    // The toolkit's own switch: no portal is to be asked (no session bus,
    // as the toolkit's start makes sure).
    if (qEnvironmentVariableIsSet("QT_NO_XDG_DESKTOP_PORTAL")) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    QDBusMessage read = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    read << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("text-scaling-factor");
    // Block waits without running an event loop, so no other events are handled in the meantime. A
    // timeout comes back as an error message, which the next test turns away.
    const QDBusMessage reply = bus.call(read, QDBus::Block, kPortalPatienceMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    // Read's value comes in a variant, and portals put that in one more.
    QVariant value = reply.arguments().constFirst();
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    // Nothing is converted: a portal that sent the text "1.25" would count as giving no answer.
    if (value.metaType() != QMetaType::fromType<double>()) {
        return std::nullopt;
    }
    return value.toDouble();
}

} // namespace

// Goes through the sources in order of precedence and stops at the first usable one. The result
// starts out at 96, so running out of sources needs no step of its own.
Resolution ChooseResolution(const ResolutionSources& sources) {
    Resolution chosen;
    const auto take = [&](std::optional<qint64> dpi, const char* setting, const QByteArray& value,
                          const char* wanted) {
        // A missing value is passed over in silence, one out of range with a line; either way the
        // caller goes on to its next source.
        if (!dpi) {
            return false;
        }
        if (!UsableDpi(*dpi)) {
            chosen.ignored.append(Ignored(setting, value, wanted));
            return false;
        }
        chosen.dpi = static_cast<int>(*dpi);
        return true;
    };
    // Text that is no whole number becomes nothing and so earns no line: "abc" passes silently,
    // while "0" is a number and is reported.
    const auto whole = [](const std::optional<QByteArray>& text) -> std::optional<qint64> {
        bool ok = false;
        const qint64 value = text ? text->trimmed().toLongLong(&ok) : 0;
        return ok ? std::optional(value) : std::nullopt;
    };
    constexpr const char* kResolution = "a resolution from 48 to 768";
    if (take(whole(sources.fontDpi), "QT_FONT_DPI", sources.fontDpi.value_or(""), kResolution)) {
        chosen.users = true;
        return chosen;
    }
    if (sources.wayland) {
        if (take(whole(sources.waylandDpi), "QT_WAYLAND_FORCE_DPI", sources.waylandDpi.value_or(""),
                 kResolution)) {
            chosen.users = true;
            return chosen;
        }
        if (sources.textScaling) {
            const double dpi = *sources.textScaling * kDesignDpi;
            // llround has no defined result for nan, infinities or numbers too large for it. They
            // go in as 0, which is out of range and so still gets its line; an empty optional
            // would be skipped silently. A factor of 1.25 gives 120.
            take(std::isfinite(dpi) && std::abs(dpi) < 1e9 ? std::optional(std::llround(dpi))
                                                           : std::optional<qint64>(0),
                 "text-scaling-factor", QByteArray::number(*sources.textScaling),
                 "a scale from 0.5 to 8");
        }
        // Returns even where no source was usable, so that X sources have no say on Wayland.
        return chosen;
    }
    // The division drops the fraction: 98304 gives 96, 147000 gives 143. The line for an ignored
    // value shows the number as published, before the division.
    if (sources.xsettingsDpi &&
        take(*sources.xsettingsDpi / kXSettingsUnit, "Xft/DPI",
             QByteArray::number(*sources.xsettingsDpi), "a resolution from 48 to 768 in 1024ths")) {
        return chosen;
    }
    take(whole(sources.xftDpi), "Xft.dpi", sources.xftDpi.value_or(""), kResolution);
    return chosen;
}

void IgnoreUnusableScaleSettings(std::string_view program) {
    settingsProgram = program;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QByteArray value = qgetenv("QT_SCALE_FACTOR");
        bool ok = false;
        const double scale = value.toDouble(&ok);
        if (!ok || !Usable(scale)) {
            Say({Ignored("QT_SCALE_FACTOR", value, "a scale from 0.5 to 8")});
            qunsetenv("QT_SCALE_FACTOR");
        }
    }
    ResolutionSources sources;
    for (const auto& [variable, source] :
         {std::pair{"QT_FONT_DPI", &sources.fontDpi},
          std::pair{"QT_WAYLAND_FORCE_DPI", &sources.waylandDpi}}) {
        if (qEnvironmentVariableIsSet(variable)) {
            *source = qgetenv(variable);
        }
    }
    // The desktop's text size on Wayland is asked for once the toolkit has started.
    sources.wayland = !GoesToX();
    if (!sources.wayland) {
        AddXSources(sources);
    }
    const Resolution chosen = ChooseResolution(sources);
    // Kept for DesktopTextScale, which leaves the desktop unasked where the user has chosen.
    usersDpi = chosen.users;
    // With nothing passed over the variable is left alone. Otherwise the choice replaces it:
    // QT_FONT_DPI=9999 beside an Xft.dpi of 144 becomes 144, or 96 where no usable source is left.
    if (!chosen.ignored.isEmpty()) {
        Say(chosen.ignored);
        // What the toolkit takes before any other source.
        qputenv("QT_FONT_DPI", QByteArray::number(chosen.dpi));
    }
}

// Meant to be called once: a second call would find the variables gone and overwrite the kept
// values with empty ones.
void TakeOverScaleSettings() {
    allScreens = qEnvironmentVariable("QT_SCALE_FACTOR");
    eachScreen = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

double ScaleSettingFor(const QScreen& screen) {
    double own = 1.0;
    const QStringList entries = eachScreen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const qsizetype index = QGuiApplication::screens().indexOf(&screen);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype equals = entries[i].indexOf(QLatin1Char('='));
        if (equals < 0 ? i == index : entries[i].left(equals) == screen.name()) {
            // Without "=" `equals` is -1, so mid(0) takes the whole entry. The first entry that
            // matches decides.
            own = ScaleOrOne(entries[i].mid(equals + 1));
            break;
        }
    }
    // The two factors multiply: 1.5 for all screens and "eDP-1=2" make 3 on eDP-1.
    return ScaleOrOne(allScreens) * own;
}

double DesktopTextScale() {
    // Worked out on the first call and kept while the program runs, so a later change of the text
    // size goes unnoticed.
    static const double scale = [] {
        if (usersDpi || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            return 1.0;
        }
        ResolutionSources sources;
        sources.wayland = true;
        sources.textScaling = PortalTextScaling();
        const Resolution chosen = ChooseResolution(sources);
        Say(chosen.ignored);
        // The scale comes back from the rounded resolution: 1.33 gives 128 and so 1.3333. With no
        // answer from the portal it is 96 / 96, which is 1.
        return static_cast<double>(chosen.dpi) / kDesignDpi;
    }();
    return scale;
}
