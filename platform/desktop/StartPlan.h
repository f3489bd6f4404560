#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// Everything the start depends on, read once before the toolkit starts and
// kept as it was read: what the toolkit would read of it is decided from
// this, by MakeStartPlan, and from nothing else.
struct StartSnapshot {
    // The variables of the environment the start reads, as set; a variable
    // that is unset has no entry.
    std::map<QByteArray, QByteArray> environment;

    // XDG_RUNTIME_DIR as given: a folder of this user's that no one else may
    // enter, the only kind the toolkit takes without a word.
    bool runtimeDirFits = false;
    // Where it does not: the first of the session's /run/user/<uid>, the
    // folder the toolkit made on an earlier run and a home closed to others
    // that fits so.
    std::optional<QByteArray> fittingRuntimeDir;
    // Whether the compositor's socket is where the Wayland client looks for
    // it: WAYLAND_DISPLAY as a path, else its name (wayland-0 unset) in the
    // runtime folder as given, and in the fitting one.
    bool waylandSocketInGiven = false;
    bool waylandSocketInFitting = false;
    // A bus of the user's own at <runtime folder>/bus.
    bool userBus = false;

    // What the X server said over the one connection the start opens to it,
    // where the toolkit was to go there; absent where it was not asked.
    struct XServer {
        bool answered = false;
        // Xft.dpi of the root window's resources, the text after "Xft.dpi:\t"
        // on the last such line, as the toolkit finds it.
        std::optional<QByteArray> xftDpi;
        // Xft/DPI of the settings daemon, in 1024ths: an integer setting in
        // decimal, a string setting as it stands.
        std::optional<QByteArray> xsettingsDpi;
    };
    std::optional<XServer> x;

    // The settings portal's answers, where it was asked (on X or Wayland,
    // with a session bus): GNOME's text-scaling-factor (asked on Wayland
    // only), and the appearance's color-scheme (1 dark, 2 light, 0 neither).
    std::optional<double> textScaling;
    std::optional<quint32> colorScheme;

    // The process's limits, where it has any.
    std::optional<long long> addressSpaceMib;
    std::optional<long long> openFiles;
};

// What the start does, decided from a snapshot alone.
struct StartPlan {
    // The platform the toolkit is told to take (QT_QPA_PLATFORM, with the
    // plugin's own settings after a colon), and its name as the toolkit
    // will report it.
    QByteArray platform;
    QByteArray platformName;
    // The display as the program names it: DISPLAY on X, the Wayland
    // display on Wayland; empty for a platform that opens none.
    QByteArray displayName;
    // The resolution the window scales to, and the setting it came from
    // ("" for the design's 96).
    int dpi = 96;
    QByteArray dpiSource;
    // The scales the program takes over from the toolkit: QT_SCALE_FACTOR
    // where usable, and QT_SCREEN_SCALE_FACTORS as given.
    QString scaleFactor;
    QString screenScaleFactors;
    // The desktop prefers a dark palette (the portal's color-scheme 1).
    bool prefersDark = false;
    // The lines to say before the toolkit starts, after "<program>: ".
    QStringList lines;
    // Why the program does not start, "" where it does.
    QString refusal;
    // What the toolkit is given, in this order: a value to set, or nothing
    // to unset.
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> environment;
};

// A platform as QT_QPA_PLATFORM names it, as the toolkit reports it: without
// the plugin's settings, in small letters.
QByteArray PlatformName(const QByteArray& platform);

// The platforms the toolkit would try, in its order: those QT_QPA_PLATFORM
// names ("wayland;xcb", "offscreen:fontengine=freetype"), else Wayland
// first where the session or WAYLAND_DISPLAY speaks of one, then X.
QList<QByteArray> PlatformsAsked(const StartSnapshot& snapshot);

// Of those, the one the start goes to: the first whose display the snapshot
// saw able to open (an X server that answered, a compositor's socket), or
// one it has not asked about yet; nothing where none is left.
std::optional<QByteArray> ChoosePlatform(const StartSnapshot& snapshot);

// A scale a screen has (QT_SCALE_FACTOR's, a screen's of
// QT_SCREEN_SCALE_FACTORS): a finite number from 0.5 to 8.
bool IsScreenScale(double scale);

// The plan; a pure function of its snapshot.
StartPlan MakeStartPlan(const StartSnapshot& snapshot);

// The resolution the toolkit took, as the window is to scale to it: itself
// where a screen has it, else the design's 96 and the line that says so.
std::pair<int, QString> GuardToolkitDpi(int planned, double taken);
