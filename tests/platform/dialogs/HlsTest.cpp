#include "platform/dialogs/Hls.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Conversion {
    const char* what;
    TColor rgb;
    Hls hls;
};

void PrintTo(const Conversion& c, std::ostream* out) {
    *out << std::hex << c.rgb << std::dec << " <-> " << c.hls.hue << "/" << c.hls.saturation << "/"
         << c.hls.luminance;
}

class HlsBothWays : public testing::TestWithParam<Conversion> {};

TEST_P(HlsBothWays, RgbToHls) {
    const Hls got = HlsFromRgb(GetParam().rgb);
    EXPECT_EQ(got.hue, GetParam().hls.hue);
    EXPECT_EQ(got.saturation, GetParam().hls.saturation);
    EXPECT_EQ(got.luminance, GetParam().hls.luminance);
}

TEST_P(HlsBothWays, HlsToRgb) {
    EXPECT_EQ(RgbFromHls(GetParam().hls), GetParam().rgb);
}

// Primaries and secondaries at full saturation, greys with the hue greys are
// given, the dark and light ends.
INSTANTIATE_TEST_SUITE_P(PrimariesGreysAndEnds, HlsBothWays,
                         testing::Values(Conversion{"red", RGB(255, 0, 0), {0, 240, 120}},
                                         Conversion{"yellow", RGB(255, 255, 0), {40, 240, 120}},
                                         Conversion{"lime", RGB(0, 255, 0), {80, 240, 120}},
                                         Conversion{"aqua", RGB(0, 255, 255), {120, 240, 120}},
                                         Conversion{"blue", RGB(0, 0, 255), {160, 240, 120}},
                                         Conversion{"fuchsia", RGB(255, 0, 255), {200, 240, 120}},
                                         Conversion{"maroon", RGB(128, 0, 0), {0, 240, 60}},
                                         Conversion{"light red", RGB(255, 128, 128), {0, 240, 180}},
                                         Conversion{"black", RGB(0, 0, 0), {160, 0, 0}},
                                         Conversion{"grey", RGB(128, 128, 128), {160, 0, 120}},
                                         Conversion{"silver", RGB(192, 192, 192), {160, 0, 181}},
                                         Conversion{"white", RGB(255, 255, 255), {160, 0, 240}}),
                         CaseName());

struct OneWay {
    const char* what;
    Hls hls;
    TColor rgb;
};

class HlsToRgbEdges : public testing::TestWithParam<OneWay> {};

TEST_P(HlsToRgbEdges, GiveTheExpectedColour) {
    EXPECT_EQ(RgbFromHls(GetParam().hls), GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(
    RangeEnds, HlsToRgbEdges,
    testing::Values(
        // Full luminance is white and none is black, whatever the hue and saturation.
        OneWay{"full luminance", {239, 240, 240}, clWhite},
        OneWay{"no luminance", {0, 240, 0}, clBlack},
        // A grey's hue makes no difference.
        OneWay{"a grey with a hue", {17, 0, 120}, RGB(128, 128, 128)},
        // Hue 239 is one step short of red again.
        OneWay{"the last hue", {239, 240, 120}, RGB(255, 0, 6)},
        // Beyond the scales is held at their ends.
        OneWay{"hue past the scale", {240, 240, 120}, RGB(255, 0, 6)},
        OneWay{"hue and saturation past the scales", {-5, 300, 120}, RGB(255, 0, 0)},
        OneWay{"luminance above the scale", {0, 0, 999}, clWhite},
        OneWay{"luminance below the scale", {0, 0, -1}, clBlack}),
    CaseName());

TEST(Hls, EveryPointOfTheScalesKeepsItsLuminanceThroughRgb) {
    for (int hue = 0; hue < kHueSteps; ++hue) {
        for (int saturation = 0; saturation <= kHlsMax; saturation += 8) {
            for (int luminance = 0; luminance <= kHlsMax; ++luminance) {
                ASSERT_EQ(HlsFromRgb(RgbFromHls({hue, saturation, luminance})).luminance, luminance)
                    << hue << "/" << saturation << "/" << luminance;
            }
        }
    }
}

// A colour typed as red, green and blue comes back from the scales as near as
// their steps allow: one step of hue moves a channel by up to 255 / 40 levels.
TEST(Hls, EveryColourComesBackFromTheScalesWithinOneStep) {
    constexpr int kOneStep = 255 * 6 / kHueSteps;
    for (TColor c = 0; c <= clWhite; c += 0x010305) {
        const TColor back = RgbFromHls(HlsFromRgb(c));
        ASSERT_LE(std::abs(GetRValue(back) - GetRValue(c)), kOneStep) << std::hex << c;
        ASSERT_LE(std::abs(GetGValue(back) - GetGValue(c)), kOneStep) << std::hex << c;
        ASSERT_LE(std::abs(GetBValue(back) - GetBValue(c)), kOneStep) << std::hex << c;
    }
}

TEST(Hls, EveryColourGivesValuesOnTheScales) {
    for (TColor c = 0; c <= clWhite; c += 0x010305) {
        const Hls hls = HlsFromRgb(c);
        ASSERT_GE(hls.hue, 0);
        ASSERT_LT(hls.hue, kHueSteps);
        ASSERT_GE(hls.saturation, 0);
        ASSERT_LE(hls.saturation, kHlsMax);
        ASSERT_GE(hls.luminance, 0);
        ASSERT_LE(hls.luminance, kHlsMax);
    }
}

} // namespace
