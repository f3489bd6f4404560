#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <string_view>

class QScreen;

// What a desktop says of the display's resolution, each source as it says
// it; nothing where it says nothing.
struct ResolutionSources {
    // The toolkit's platform: X sources count on X only, the desktop's text
    // size on Wayland only (on X its settings daemon has made it Xft/DPI).
    bool wayland = false;
    // QT_FONT_DPI, which the toolkit takes before any other.
    std::optional<QByteArray> fontDpi;
    // QT_WAYLAND_FORCE_DPI, the user's resolution for the toolkit on Wayland.
    std::optional<QByteArray> waylandDpi;
    // Xft/DPI from the XSETTINGS daemon, in 1024ths of a dot per inch,
    // which the toolkit takes before the resource.
    std::optional<qint64> xsettingsDpi;
    // The X resource Xft.dpi.
    std::optional<QByteArray> xftDpi;
    // GNOME's text-scaling-factor, through the settings portal: the 96 per
    // inch the toolkit has on Wayland, times that.
    std::optional<double> textScaling;
};

struct Resolution {
    int dpi = 96;
    // Taken from a variable the user set for the toolkit, which the desktop's
    // own settings do not override.
    bool users = false;
    // "<setting> '<value>' is not ...; it is ignored", one for each source passed over.
    QStringList ignored;
};

// The resolution the window scales to: that of the first source the toolkit
// would take whose value is one a real screen has, from 48 to 768 (half to
// eight times 96); one outside (the toolkit would show a window of a few
// pixels or one of giant text) is passed over with a line, and the next one
// taken; 96 where none is left. A value the toolkit cannot read as a whole
// number it passes over itself, and so does this.
Resolution ChooseResolution(const ResolutionSources& sources);

// The scale a desktop asks for is taken where it is one a real screen has:
// QT_SCALE_FACTOR a number from 0.5 to 8, the resolution as above. Outside
// that (0, nan, inf, 1e-9, 99999, text) such a setting is ignored with one
// line on standard error, "<program>: <setting> '<value>' is not ...; it is
// ignored", and the toolkit is given the resolution chosen instead. Called
// before the toolkit starts.
void IgnoreUnusableScaleSettings(std::string_view program);

// A user scales every Qt program through the environment: QT_SCALE_FACTOR
// for all screens, QT_SCREEN_SCALE_FACTORS for each ("2", "1;2" by screen,
// or "eDP-1=2;HDMI-1=1" by name). Left to the toolkit, these scale its
// logical pixels, blurring the picture, and lower the resolution the program
// sees by as much, so that the program's own rule shrank the window back
// (QT_SCREEN_SCALE_FACTORS=2 was cancelled out). The program takes them over
// instead: out of the toolkit's environment before it starts, into the
// resolution the program scales to. A value that is no scale a screen has
// counts as none.
void TakeOverScaleSettings();

// What the settings taken over ask of this screen; 1 where they ask nothing.
double ScaleSettingFor(const QScreen& screen);

// On Wayland the toolkit has 96 per inch whatever the desktop's text size;
// GNOME publishes that size through the settings portal, asked here once,
// briefly, where a session bus and the portal are there and the user has
// set no resolution of their own (QT_FONT_DPI, QT_WAYLAND_FORCE_DPI). What it asks of the
// resolution the toolkit reports; 1 elsewhere. Called once the toolkit has started.
double DesktopTextScale();
