#pragma once

#include <string_view>

// The scale a desktop asks for is taken where it is one a real screen has:
// QT_SCALE_FACTOR a number from 0.5 to 8, the X resource Xft.dpi from 48 to
// 768 (half to eight times 96). Outside that (0, nan, inf, 1e-9, 99999, text)
// the toolkit would show no window, or one of 32767 pixels square with nothing
// in it; such a setting is ignored with one line on standard error,
// "<program>: <setting> '<value>' is not ...; it is ignored", and the window
// comes up at 96 per inch. Called before the toolkit starts.
void IgnoreUnusableScaleSettings(std::string_view program);
