#include "platform/desktop/StartPlan.h"

#include <QtGlobal>

#include <cmath>

namespace {

constexpr int kDesignDpi = 96;
constexpr int kLeastDpi = 48;
constexpr int kGreatestDpi = 768;
constexpr int kXSettingsUnit = 1024;
constexpr const char* kResolution = "a resolution from 48 to 768";

// Why each least: the toolkit maps its libraries, fonts and the X server's
// shared images into the address space, and with less fails inside its own
// start (Qt 6.8 then waits for ever for its X reader thread, Qt 6.4 shows a
// window that paints nothing). It needs a few files open besides the
// standard streams (the X connection, its wake-up descriptors, a bus, the
// dialogs' own), and with fewer fails at one of them later, freezing or
// dying in the C library's error.
struct Least {
    std::optional<long long> StartSnapshot::*measure;
    long long least;
    // "%1" the measure, "%2" the least.
    const char* line;
};
constexpr Least kLeast[] = {
    {&StartSnapshot::addressSpaceMib, 128,
     "at most %1 MiB of address space may be used; at least %2 MiB are needed"},
    {&StartSnapshot::openFiles, 16, "at most %1 files may be open at once; at least %2 are needed"},
};

std::optional<QByteArray> Variable(const StartSnapshot& snapshot, const char* name) {
    const auto found = snapshot.environment.find(name);
    return found != snapshot.environment.end() ? std::optional(found->second) : std::nullopt;
}

QByteArray VariableOr(const StartSnapshot& snapshot, const char* name, const QByteArray& unset) {
    return Variable(snapshot, name).value_or(unset);
}

bool IsWayland(const QByteArray& platform) {
    return platform.startsWith("wayland");
}

QString Ignored(const QByteArray& setting, const QByteArray& value, const char* wanted) {
    return QStringLiteral("%1 '%2' is not %3; it is ignored")
        .arg(QString::fromLatin1(setting), QString::fromLocal8Bit(value), QLatin1String(wanted));
}

// Whether the runtime folder as given stays: it fits, or it holds the
// compositor's socket, which the Wayland client finds there as it is.
bool KeepsRuntimeDir(const StartSnapshot& snapshot) {
    return snapshot.runtimeDirFits || snapshot.waylandSocketInGiven ||
           !snapshot.fittingRuntimeDir.has_value();
}

bool WaylandSocket(const StartSnapshot& snapshot) {
    if (Variable(snapshot, "WAYLAND_SOCKET")) {
        return true; // a connection handed over, made already
    }
    return KeepsRuntimeDir(snapshot) ? snapshot.waylandSocketInGiven
                                     : snapshot.waylandSocketInFitting;
}

bool CanOpen(const StartSnapshot& snapshot, const QByteArray& platform) {
    const QByteArray name = PlatformName(platform);
    if (name == "xcb") {
        return !snapshot.x || snapshot.x->answered;
    }
    return !IsWayland(name) || WaylandSocket(snapshot);
}

QByteArray WaylandDisplay(const StartSnapshot& snapshot) {
    return VariableOr(snapshot, "WAYLAND_DISPLAY", "wayland-0");
}

// Why the display of `platform` cannot be opened.
QString DisplayTrouble(const StartSnapshot& snapshot, const QByteArray& platform) {
    if (PlatformName(platform) == "xcb") {
        const QByteArray display = VariableOr(snapshot, "DISPLAY", {});
        return display.isEmpty() ? QStringLiteral("cannot open a display: DISPLAY is not set")
                                 : QStringLiteral("cannot open display '%1'")
                                       .arg(QString::fromLocal8Bit(display));
    }
    QString trouble = QStringLiteral("cannot open Wayland display '%1'")
                          .arg(QString::fromLocal8Bit(WaylandDisplay(snapshot)));
    if (!KeepsRuntimeDir(snapshot) && !WaylandDisplay(snapshot).startsWith('/')) {
        // The folder looked in is not the one given: the line says which.
        const std::optional<QByteArray> given = Variable(snapshot, "XDG_RUNTIME_DIR");
        trouble += QStringLiteral(" in '%1' (%2)")
                       .arg(QString::fromLocal8Bit(*snapshot.fittingRuntimeDir),
                            given ? QStringLiteral("XDG_RUNTIME_DIR '%1' is not a folder of this "
                                                   "user's closed to others")
                                        .arg(QString::fromLocal8Bit(*given))
                                  : QStringLiteral("XDG_RUNTIME_DIR is not set"));
    }
    return trouble;
}

// One source of the resolution as the toolkit reads it: nothing where it
// is not set or the toolkit cannot read it as a number.
struct Source {
    QByteArray setting;
    std::optional<long long> dpi;
    QByteArray value;
    const char* wanted;
};

// The toolkit reads its variables as C does an integer of any base
// ("0x2710", "010" octal).
Source Integer(const char* setting, const std::optional<QByteArray>& text) {
    bool ok = false;
    const long long dpi = text ? text->toInt(&ok, 0) : 0;
    return {setting, ok ? std::optional(dpi) : std::nullopt, text.value_or(""), kResolution};
}

// Xft.dpi as a whole number, else as a floating one (an old GNOME wrote
// "96.0"), rounded.
Source XftDpi(const std::optional<QByteArray>& text) {
    Source source{"Xft.dpi", std::nullopt, text.value_or(""), kResolution};
    bool ok = false;
    if (const int whole = text ? text->toInt(&ok) : 0; ok) {
        source.dpi = whole;
    } else if (const double real = text ? text->toDouble(&ok) : 0; ok && std::isfinite(real)) {
        source.dpi = std::abs(real) < 1e9 ? std::llround(real) : 0;
    }
    return source;
}

// Xft/DPI in 1024ths, an integer or a string the toolkit reads as one.
Source XSettingsDpi(const std::optional<QByteArray>& text) {
    bool ok = false;
    const int value = text ? text->toInt(&ok) : 0;
    return {"Xft/DPI", ok ? std::optional<long long>(value / kXSettingsUnit) : std::nullopt,
            text.value_or(""), "a resolution from 48 to 768 in 1024ths"};
}

Source TextScaling(const std::optional<double>& factor) {
    Source source{"text-scaling-factor", std::nullopt, {}, "a scale from 0.5 to 8"};
    if (factor) {
        const double dpi = *factor * kDesignDpi;
        source.dpi = std::isfinite(dpi) && std::abs(dpi) < 1e9 ? std::llround(dpi) : 0;
        source.value = QByteArray::number(*factor);
    }
    return source;
}

// The sources the toolkit reads on the platform, first first.
std::vector<Source> ResolutionSources(const StartSnapshot& snapshot, const QByteArray& name) {
    std::vector<Source> sources{Integer("QT_FONT_DPI", Variable(snapshot, "QT_FONT_DPI"))};
    if (IsWayland(name)) {
        sources.push_back(
            Integer("QT_WAYLAND_FORCE_DPI", Variable(snapshot, "QT_WAYLAND_FORCE_DPI")));
        sources.push_back(TextScaling(snapshot.textScaling));
    } else if (name == "xcb" && snapshot.x) {
        sources.push_back(XSettingsDpi(snapshot.x->xsettingsDpi));
        sources.push_back(XftDpi(snapshot.x->xftDpi));
    }
    return sources;
}

// The first source a screen has, each one before passed over with a line.
void ChooseResolution(const StartSnapshot& snapshot, StartPlan& plan) {
    for (const Source& source : ResolutionSources(snapshot, plan.platformName)) {
        if (!source.dpi) {
            continue;
        }
        if (*source.dpi < kLeastDpi || *source.dpi > kGreatestDpi) {
            plan.lines.append(Ignored(source.setting, source.value, source.wanted));
            continue;
        }
        plan.dpi = static_cast<int>(*source.dpi);
        plan.dpiSource = source.setting;
        return;
    }
}

// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, left to the toolkit, would
// scale its logical pixels, blurring the picture: the program takes them.
void TakeOverScales(const StartSnapshot& snapshot, StartPlan& plan) {
    if (const std::optional<QByteArray> factor = Variable(snapshot, "QT_SCALE_FACTOR")) {
        bool ok = false;
        const double scale = factor->toDouble(&ok);
        if (ok && IsScreenScale(scale)) {
            plan.scaleFactor = QString::fromLatin1(*factor);
        } else {
            plan.lines.append(Ignored("QT_SCALE_FACTOR", *factor, "a scale from 0.5 to 8"));
        }
    }
    plan.screenScaleFactors =
        QString::fromLocal8Bit(VariableOr(snapshot, "QT_SCREEN_SCALE_FACTORS", {}));
}

void TellToolkit(const StartSnapshot& snapshot, StartPlan& plan) {
    auto& environment = plan.environment;
    const QByteArray dpi = QByteArray::number(plan.dpi);
    // The layout's own scaling rule sizes the window; Qt must not scale it again.
    environment.emplace_back("QT_ENABLE_HIGHDPI_SCALING", "0");
    environment.emplace_back("QT_QPA_PLATFORM", plan.platform);
    // The only resolution the toolkit reads, in decimal; on Wayland its own
    // variable says the same.
    environment.emplace_back("QT_FONT_DPI", dpi);
    if (IsWayland(plan.platformName)) {
        environment.emplace_back("QT_WAYLAND_FORCE_DPI", dpi);
    }
    environment.emplace_back("QT_SCALE_FACTOR", std::nullopt);
    environment.emplace_back("QT_SCREEN_SCALE_FACTORS", std::nullopt);
    // Where none fits, the toolkit would make one in /tmp or the current folder.
    if (!KeepsRuntimeDir(snapshot)) {
        environment.emplace_back("XDG_RUNTIME_DIR", *snapshot.fittingRuntimeDir);
    }
    // libdbus, asked for a session bus where none is named and the user has
    // none of their own, forks dbus-launch, whose daemon outlives us; an
    // address of no known kind makes the toolkit's request fail at once.
    // Without a bus no portal answers, so the toolkit is told not to ask:
    // Qt 6.8, never answered, leaves its question behind.
    if (VariableOr(snapshot, "DBUS_SESSION_BUS_ADDRESS", {}).isEmpty() && !snapshot.userBus) {
        environment.emplace_back("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        environment.emplace_back("QT_NO_XDG_DESKTOP_PORTAL", "1");
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A screen reader turns the accessibility status on as it starts. Qt 6.4
    // reads it once, as the first window comes, and never joins the
    // accessibility bus later: a screen reader started after the program
    // would not find it. Its own switch has it join whenever there is a bus.
    environment.emplace_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
#endif
}

} // namespace

QByteArray PlatformName(const QByteArray& platform) {
    const qsizetype colon = platform.indexOf(':');
    return (colon < 0 ? platform : platform.left(colon)).toLower();
}

QList<QByteArray> PlatformsAsked(const StartSnapshot& snapshot) {
    const QByteArray named = VariableOr(snapshot, "QT_QPA_PLATFORM", {});
    if (!named.isEmpty()) {
        QList<QByteArray> platforms = named.split(';');
        platforms.removeAll(QByteArray());
        return platforms;
    }
    if (VariableOr(snapshot, "XDG_SESSION_TYPE", {}) == "wayland" ||
        Variable(snapshot, "WAYLAND_DISPLAY")) {
        return {"wayland", "xcb"};
    }
    return {"xcb"};
}

std::optional<QByteArray> ChoosePlatform(const StartSnapshot& snapshot) {
    for (const QByteArray& platform : PlatformsAsked(snapshot)) {
        if (CanOpen(snapshot, platform)) {
            return platform;
        }
    }
    return std::nullopt;
}

bool IsScreenScale(double scale) {
    return std::isfinite(scale) && scale >= 0.5 && scale <= 8;
}

StartPlan MakeStartPlan(const StartSnapshot& snapshot) {
    StartPlan plan;
    for (const Least& row : kLeast) {
        if (const std::optional<long long> measured = snapshot.*row.measure;
            measured && *measured < row.least) {
            plan.refusal = QString::fromLatin1(row.line).arg(*measured).arg(row.least);
            return plan;
        }
    }
    const std::optional<QByteArray> platform = ChoosePlatform(snapshot);
    if (!platform) {
        const QList<QByteArray> asked = PlatformsAsked(snapshot);
        plan.refusal = DisplayTrouble(snapshot, asked.value(0, "xcb"));
        return plan;
    }
    plan.platform = *platform;
    plan.platformName = PlatformName(*platform);
    if (plan.platformName == "xcb") {
        plan.displayName = VariableOr(snapshot, "DISPLAY", {});
    } else if (IsWayland(plan.platformName)) {
        plan.displayName = WaylandDisplay(snapshot);
    }
    TakeOverScales(snapshot, plan);
    ChooseResolution(snapshot, plan);
    plan.prefersDark = snapshot.colorScheme == 1U;
    TellToolkit(snapshot, plan);
    return plan;
}

std::pair<int, QString> GuardToolkitDpi(int planned, double taken) {
    const long long dpi = std::isfinite(taken) && std::abs(taken) < 1e9 ? std::llround(taken) : 0;
    if (dpi == planned) {
        return {planned, {}};
    }
    const QString line = QStringLiteral("the toolkit's resolution is %1, not %2 as told")
                             .arg(QString::number(taken), QString::number(planned));
    if (dpi < kLeastDpi || dpi > kGreatestDpi) {
        return {kDesignDpi, line + QStringLiteral(", nor %1; the window scales to %2")
                                       .arg(QLatin1String(kResolution))
                                       .arg(kDesignDpi)};
    }
    return {static_cast<int>(dpi), line + QStringLiteral("; the window scales to %1").arg(dpi)};
}
