/*
 * Checks a new bitmap's pixels, its pixel format and what drawing does when it has no area. Whole
 * pictures are compared through Matches with a separately built ExpectedPicture, single pixels
 * through Bits and Pixel.
 */
#include "platform/graphics/Bitmap.h"

#include "support/ExpectedPicture.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Bitmap, IsWhiteWhenMade) {
    TBitmap bitmap(215, 151);
    EXPECT_EQ(bitmap.Width(), 215);
    EXPECT_EQ(bitmap.Height(), 151);
    EXPECT_TRUE(Matches(bitmap, ExpectedPicture(215, 151)));
}

TEST(Bitmap, KeepsScreenLayoutPixels) {
    TBitmap bitmap(2, 1);
    bitmap.FillSpan(0, 0, 1, RGB(0x12, 0x34, 0x56));
    // Bits holds red above blue under a full alpha byte, while Pixel answers red lowest: the same
    // colour reads 0xFF123456 here and 0x563412 below.
    EXPECT_EQ(bitmap.Bits()[0], 0xFF123456u);
    EXPECT_EQ(bitmap.Pixel(0, 0), 0x563412u);
    EXPECT_EQ(bitmap.Bits()[1], 0xFFFFFFFFu);
}

TEST(Brush, TurnsSolidWhenGivenAColour) {
    TBrush brush;
    // Cleared first, so that only SetColor can account for the solid style.
    brush.SetStyle(TBrushStyle::bsClear);
    brush.SetColor(clRed);
    EXPECT_EQ(brush.Style(), TBrushStyle::bsSolid);
    EXPECT_EQ(brush.Color(), clRed);
}

// An image sized to nothing, or less, holds no pixel: drawing on it touches
// none and still tells whoever shows it.
TEST(Bitmap, ABitmapOfNoSizeHoldsNoPixelsAndTakesDrawing) {
    for (const auto& [width, height] : {std::pair{0, 0}, {-5, 7}, {7, -5}, {10, 0}}) {
        TBitmap bitmap(width, height);
        // The product alone would also pass for -5 by 0, so each side is checked for its sign too.
        EXPECT_EQ(bitmap.Width() * bitmap.Height(), 0) << width << "x" << height;
        EXPECT_GE(bitmap.Width(), 0) << width << "x" << height;
        EXPECT_GE(bitmap.Height(), 0) << width << "x" << height;
        int told = 0;
        bitmap.Canvas().OnRectangle = [&](int, int, int, int) { ++told; };
        bitmap.Canvas().Rectangle(0, 0, 10, 10);
        EXPECT_EQ(told, 1) << width << "x" << height;
    }
}

} // namespace
