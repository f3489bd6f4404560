/*
 * Draws rectangles through a bitmap's canvas and compares the outcome with an ExpectedPicture,
 * which is told its outline and fill colours outright. A table covers clipping, empty and extreme
 * rectangles; the single tests cover the starting pen and brush, overlap, a clear brush and the
 * OnRectangle callback. Pen and brush belong to the canvas and stay set from one rectangle to the
 * next, so the order of the setters matters.
 */
#include "platform/graphics/Bitmap.h"

#include "support/CaseName.h"
#include "support/ExpectedPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace {

struct RectCase {
    // Also the test's name through CaseName, which turns spaces and commas into "_"; two rows must
    // still differ after that.
    const char* what;
    int x1, y1, x2, y2;
    friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.what; }
};

class CanvasRectangle : public testing::TestWithParam<RectCase> {};

// Each rectangle on a small bitmap, so that every edge can be crossed.
TEST_P(CanvasRectangle, CoversExactlyItsPixels) {
    const RectCase& c = GetParam();
    TBitmap bitmap(20, 12);
    bitmap.Canvas().Brush().SetColor(clRed);
    bitmap.Canvas().Rectangle(c.x1, c.y1, c.x2, c.y2);

    ExpectedPicture expected(20, 12);
    // The picture gets sorted corners while the canvas got them as given, so 9, 8, 2, 3 must draw
    // the same as 2, 3, 9, 8.
    expected.Rectangle(std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2),
                       std::max(c.y1, c.y2), clBlack, clRed);
    EXPECT_TRUE(Matches(bitmap, expected)) << c.what;
}

// Right and bottom are exclusive: 5, 5, 6, 6 is one pixel. On the 20 wide bitmap a right edge of
// 20 puts the outline in column 19; with 21 it falls outside and column 19 shows the fill. In the
// last row x2 - x1 does not fit an int.
const RectCase kRects[] = {
    {"inside", 2, 3, 9, 8},
    {"whole bitmap", 0, 0, 20, 12},
    {"one pixel", 5, 5, 6, 6},
    {"one column", 4, 1, 5, 10},
    {"one row", 1, 4, 15, 5},
    {"two by two, no inside", 3, 3, 5, 5},
    {"zero width", 5, 2, 5, 9},
    {"zero height", 2, 5, 9, 5},
    {"off the left", -4, 2, 6, 8},
    {"off the top", 2, -4, 8, 6},
    {"off the right", 15, 2, 26, 8},
    {"off the bottom", 2, 7, 8, 30},
    {"right edge just inside", 10, 2, 20, 8},
    {"right edge just outside", 10, 2, 21, 8},
    {"over every edge", -1, -1, 21, 13},
    {"far over every edge", -70000, -70000, 70000, 70000},
    {"wholly outside", 25, 2, 40, 8},
    {"wholly above", 2, -9, 8, -1},
    {"corners swapped", 9, 8, 2, 3},
    {"huge", 0, 0, 131070, 131070},
    {"extreme ints", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
};

INSTANTIATE_TEST_SUITE_P(Table, CanvasRectangle, testing::ValuesIn(kRects), CaseName());

// Untouched, the canvas draws a one-pixel black outline around white.
TEST(Canvas, StartsWithAWhiteSolidBrushAndABlackPen) {
    TBitmap bitmap(12, 10);
    // A red ground, because on a new white bitmap a missing white fill would go unnoticed.
    bitmap.FillRect({0, 0, 12, 10}, clRed);
    bitmap.Canvas().Rectangle(2, 2, 10, 8);
    ExpectedPicture expected(12, 10);
    expected.Rectangle(0, 0, 12, 10, clRed, clRed).Rectangle(2, 2, 10, 8, clBlack, clWhite);
    EXPECT_TRUE(Matches(bitmap, expected));
}

TEST(Canvas, LaterRectanglesCoverEarlierOnes) {
    TBitmap bitmap(30, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clRed);
    canvas.Rectangle(2, 2, 15, 12);
    canvas.Brush().SetColor(RGB(0, 0, 255));
    // Both cover x 8 to 14 and y 6 to 11, where the second one's outline and blue must win.
    canvas.Rectangle(8, 6, 25, 18);

    ExpectedPicture expected(30, 20);
    expected.Rectangle(2, 2, 15, 12, clBlack, clRed)
        .Rectangle(8, 6, 25, 18, clBlack, RGB(0, 0, 255));
    EXPECT_TRUE(Matches(bitmap, expected));
}

TEST(Canvas, AClearBrushLeavesTheInsideAlone) {
    TBitmap bitmap(10, 10);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clRed);
    canvas.Rectangle(0, 0, 10, 10);
    canvas.Brush().SetColor(RGB(0, 0, 255));
    // The style comes after the colour, since SetColor turns the brush solid again. The blue would
    // show if the inside were filled after all.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Rectangle(2, 2, 8, 8);

    // Only the second outline lands; its inside keeps the first fill.
    ExpectedPicture expected(10, 10);
    expected.Rectangle(0, 0, 10, 10, clBlack, clRed).Rectangle(2, 2, 8, 8, clBlack, clRed);
    EXPECT_TRUE(Matches(bitmap, expected));
}

TEST(Canvas, TheBrushColourTakesItsOwnAndTheNextPenColourIsUsed) {
    TBitmap bitmap(10, 10);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen().SetColor(RGB(0, 128, 0));
    // Three unequal channels, so that swapping red and blue would show; the pen's 0, 128, 0 reads
    // the same both ways.
    canvas.Brush().SetColor(RGB(1, 2, 3));
    canvas.Rectangle(1, 1, 9, 9);

    ExpectedPicture expected(10, 10);
    expected.Rectangle(1, 1, 9, 9, RGB(0, 128, 0), RGB(1, 2, 3));
    EXPECT_TRUE(Matches(bitmap, expected));
}

// Corners as drawn, in order, also where the bitmap clipped all of it.
TEST(Canvas, EveryRectangleTellsItsCornersInOrder) {
    TBitmap bitmap(10, 10);
    std::vector<std::array<int, 4>> told;
    bitmap.Canvas().OnRectangle = [&](int left, int top, int right, int bottom) {
        told.push_back({left, top, right, bottom});
    };
    // Each axis is sorted by itself, so this is told as 1, 2, 5, 6. The next one lies off the
    // bitmap and is told with its corners unclipped.
    bitmap.Canvas().Rectangle(5, 6, 1, 2);
    bitmap.Canvas().Rectangle(50, 50, 60, 60);
    EXPECT_EQ(told, (std::vector<std::array<int, 4>>{{1, 2, 5, 6}, {50, 50, 60, 60}}));
}

} // namespace
