#include "platform/graphics/Bitmap.h"

#include "support/ExpectedPicture.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(bitmap.Bits()[0], 0xFF123456u);
    EXPECT_EQ(bitmap.Pixel(0, 0), 0x563412u);
    EXPECT_EQ(bitmap.Bits()[1], 0xFFFFFFFFu);
}

TEST(Brush, TurnsSolidWhenGivenAColour) {
    TBrush brush;
    brush.SetStyle(TBrushStyle::bsClear);
    brush.SetColor(clRed);
    EXPECT_EQ(brush.Style(), TBrushStyle::bsSolid);
    EXPECT_EQ(brush.Color(), clRed);
}

TEST(Bitmap, AnEmptyBitmapTakesNoDrawing) {
    TBitmap bitmap(0, 0);
    bitmap.Canvas().Rectangle(0, 0, 10, 10);
    EXPECT_EQ(bitmap.Width(), 0);
}

} // namespace
