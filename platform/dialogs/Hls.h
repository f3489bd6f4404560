#pragma once

#include "platform/graphics/Color.h"

// A colour as hue, saturation and luminance on the chooser's scales: hue 0 to
// 239 round the circle (240 would be red again), saturation and luminance 0 to 240.
struct Hls {
    int hue = 0;
    int saturation = 0;
    int luminance = 0;

    bool operator==(const Hls&) const = default;
};

inline constexpr int kHueSteps = 240;
inline constexpr int kHlsMax = 240;

// Greys have no hue of their own; they get 160 (blue), as the chooser shows them.
inline constexpr int kGreyHue = 160;

Hls HlsFromRgb(TColor color);

// Values outside the scales are held at their ends, so the result is always
// a colour between 0x00000000 and 0x00FFFFFF.
TColor RgbFromHls(Hls hls);
