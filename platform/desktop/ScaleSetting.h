#pragma once

class QScreen;

// A user scales every Qt program through the environment: QT_SCALE_FACTOR
// for all screens, QT_SCREEN_SCALE_FACTORS for each ("2", "1;2" by screen,
// or "eDP-1=2;HDMI-1=1" by name). Left to the toolkit, these scale its
// logical pixels, blurring the picture, and lower the resolution the program
// sees by as much, so that the program's own rule shrank the window back
// (QT_SCREEN_SCALE_FACTORS=2 was cancelled out). The program takes them over
// instead: out of the toolkit's environment before it starts, into the
// resolution the program scales to. A value that is no positive number
// counts as none.
void TakeOverScaleSettings();

// What the settings taken over ask of this screen; 1 where they ask nothing.
double ScaleSettingFor(const QScreen& screen);
