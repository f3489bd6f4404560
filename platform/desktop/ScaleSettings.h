#pragma once

#include <string_view>

class QScreen;

// The scale a desktop asks for is taken where it is one a real screen has:
// QT_SCALE_FACTOR a number from 0.5 to 8, the X resource Xft.dpi from 48 to
// 768 (half to eight times 96). Outside that (0, nan, inf, 1e-9, 99999, text)
// the toolkit would show no window, or one of 32767 pixels square with nothing
// in it; such a setting is ignored with one line on standard error,
// "<program>: <setting> '<value>' is not ...; it is ignored", and the window
// comes up at 96 per inch. Called before the toolkit starts.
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
