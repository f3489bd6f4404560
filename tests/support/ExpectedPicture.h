/*
 * Keeps a picture in memory as one colour per pixel, row by row, starting all white. Tests paint
 * rectangles into it in the order the program should, later ones covering earlier ones, and then
 * hand it to Matches with the real bitmap. The answer is a GoogleTest result that describes the
 * first difference.
 */
#pragma once

#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

// The picture a bitmap should hold, worked out pixel by pixel from plain
// membership rules, so it shares no code with the canvas it checks.
class ExpectedPicture {
public:
    ExpectedPicture(int width, int height)
        : width_(width), height_(height), pixels_(width * height, clWhite) {}

    // A one-pixel outline in `pen` around a `brush` inside, right and bottom exclusive.
    ExpectedPicture& Rectangle(std::int64_t left, std::int64_t top, std::int64_t right,
                               std::int64_t bottom, TColor pen, TColor brush) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                // Walking the picture and testing membership clips the rectangle without computing
                // an index outside it: a left of 65535 simply matches no column.
                if (x < left || x >= right || y < top || y >= bottom) {
                    continue;
                }
                // Right and bottom are exclusive, so a rectangle from 20 to 50 has its outline in
                // columns 20 and 49. One that is a single pixel wide is all outline.
                const bool ring = x == left || x == right - 1 || y == top || y == bottom - 1;
                pixels_[y * width_ + x] = ring ? pen : brush;
            }
        }
        return *this;
    }

    friend testing::AssertionResult Matches(const TBitmap& actual,
                                            const ExpectedPicture& expected) {
        // Sizes come first, because the loops below run over the expected size and read the actual
        // bitmap at those positions.
        if (actual.Width() != expected.width_ || actual.Height() != expected.height_) {
            return testing::AssertionFailure()
                   << "bitmap is " << actual.Width() << " x " << actual.Height() << ", expected "
                   << expected.width_ << " x " << expected.height_;
        }
        int wrong = 0;
        std::ostringstream first;
        for (int y = 0; y < expected.height_; ++y) {
            for (int x = 0; x < expected.width_; ++x) {
                const TColor want = expected.pixels_[y * expected.width_ + x];
                const TColor got = actual.Pixel(x, y);
                // The count goes up for each differing pixel, but only the first one, in row
                // order, is described.
                if (got != want && wrong++ == 0) {
                    first << std::hex << "first at (" << std::dec << x << ", " << y << "): 0x"
                          << std::hex << got << " instead of 0x" << want;
                }
            }
        }
        if (wrong > 0) {
            return testing::AssertionFailure() << wrong << " pixels differ; " << first.str();
        }
        return testing::AssertionSuccess();
    }

private:
    int width_;
    int height_;
    std::vector<TColor> pixels_;
};
