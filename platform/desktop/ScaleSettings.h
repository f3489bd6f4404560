#pragma once

#include <QString>

class QScreen;

// A user scales every Qt program through the environment: QT_SCALE_FACTOR
// for all screens, QT_SCREEN_SCALE_FACTORS for each ("2", "1;2" by screen,
// or "eDP-1=2;HDMI-1=1" by name). Left to the toolkit, these scale its
// logical pixels, blurring the picture, and lower the resolution the program
// sees by as much, so that the program's own rule shrank the window back.
// The start takes them over instead (out of the toolkit's environment, into
// the resolution the program scales to) and keeps them here, with what the
// toolkit's resolution is to be multiplied by where the check after the
// start found it other than the one a screen has.
void KeepScaleSettings(const QString& allScreens, const QString& eachScreen,
                       double toolkitCorrection);

// What the settings taken over ask of this screen; 1 where they ask nothing.
// A value that is no scale a screen has counts as none.
double ScaleSettingFor(const QScreen& screen);

// What the resolution the toolkit reports is multiplied by: 1 where it is
// the one the start told it, or one a screen has.
double DesktopTextScale();
