#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/PixelRect.h"

#include <cstdint>
#include <vector>

// A picture held in memory, white when made. Pixels are kept as 0xFFRRGGBB
// (the usual 32-bit screen layout) so that a display can show the buffer
// as it is; Pixel() and the canvas speak TColor.
class TBitmap {
public:
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TCanvas& Canvas() { return canvas_; }

    TColor Pixel(int x, int y) const;
    void FillSpan(int y, int x1, int x2, TColor color);
    // Fills what of the rectangle lies on the bitmap; the rest is clipped.
    void FillRect(const PixelRect& rect, TColor color);

    // Rows of Width() pixels each, top row first.
    const std::uint32_t* Bits() const { return pixels_.data(); }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    TCanvas canvas_;
};
