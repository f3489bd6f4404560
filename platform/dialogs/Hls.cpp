#include "platform/dialogs/Hls.h"

#include <algorithm>

namespace {

constexpr int kRgbMax = 255;

// Integer division rounded to the nearest, for the non-negative values used here.
constexpr int DivRound(int numerator, int denominator) {
    return (numerator + denominator / 2) / denominator;
}

// One channel of the colour, on the 0-240 scale, at `hue` from the channel's
// own place on the circle, between the levels `low` and `high`.
int Channel(int low, int high, int hue) {
    hue = (hue % kHueSteps + kHueSteps) % kHueSteps;
    if (hue < kHueSteps / 6) {
        return low + DivRound((high - low) * hue, kHueSteps / 6);
    }
    if (hue < kHueSteps / 2) {
        return high;
    }
    if (hue < kHueSteps * 2 / 3) {
        return low + DivRound((high - low) * (kHueSteps * 2 / 3 - hue), kHueSteps / 6);
    }
    return low;
}

std::uint8_t ToByte(int level) {
    return static_cast<std::uint8_t>(std::clamp(DivRound(level * kRgbMax, kHlsMax), 0, kRgbMax));
}

} // namespace

Hls HlsFromRgb(TColor color) {
    const int r = GetRValue(color);
    const int g = GetGValue(color);
    const int b = GetBValue(color);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const int sum = high + low;
    const int spread = high - low;

    Hls hls;
    hls.luminance = DivRound(sum * kHlsMax, 2 * kRgbMax);
    if (spread == 0) {
        hls.hue = kGreyHue;
        return hls;
    }
    const int room = hls.luminance <= kHlsMax / 2 ? sum : 2 * kRgbMax - sum;
    hls.saturation = std::min(DivRound(spread * kHlsMax, room), kHlsMax);

    // How far each channel falls short of the strongest, in sixths of the circle.
    const auto shortfall = [&](int channel) {
        return DivRound((high - channel) * (kHueSteps / 6), spread);
    };
    int hue = 0;
    if (r == high) {
        hue = shortfall(b) - shortfall(g);
    } else if (g == high) {
        hue = kHueSteps / 3 + shortfall(r) - shortfall(b);
    } else {
        hue = kHueSteps * 2 / 3 + shortfall(g) - shortfall(r);
    }
    hls.hue = (hue % kHueSteps + kHueSteps) % kHueSteps;
    return hls;
}

TColor RgbFromHls(Hls hls) {
    const int hue = std::clamp(hls.hue, 0, kHueSteps - 1);
    const int saturation = std::clamp(hls.saturation, 0, kHlsMax);
    const int luminance = std::clamp(hls.luminance, 0, kHlsMax);
    if (saturation == 0) {
        const std::uint8_t grey = ToByte(luminance);
        return RGB(grey, grey, grey);
    }
    const int high = luminance <= kHlsMax / 2
                         ? DivRound(luminance * (kHlsMax + saturation), kHlsMax)
                         : luminance + saturation - DivRound(luminance * saturation, kHlsMax);
    const int low = 2 * luminance - high;
    return RGB(ToByte(Channel(low, high, hue + kHueSteps / 3)), ToByte(Channel(low, high, hue)),
               ToByte(Channel(low, high, hue - kHueSteps / 3)));
}
