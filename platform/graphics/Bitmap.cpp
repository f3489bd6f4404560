/*
 * Keeps a picture as rows of screen pixels, turning TColor into that form on writing and back on
 * reading; FillRect clips and passes each row to FillSpan, which, like Pixel, needs coordinates
 * already on the bitmap.
 */
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <cassert>

namespace {

// Swaps red and blue and sets the top byte: clRed, 0x0000FF, becomes 0xFFFF0000.
constexpr std::uint32_t ToScreen(TColor c) {
    return 0xFF000000u | (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) |
           GetBValue(c);
}

constexpr TColor FromScreen(std::uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

} // namespace

// A negative size counts as 0 and gives an empty buffer.
TBitmap::TBitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              ToScreen(clWhite)),
      canvas_(*this) {}

TColor TBitmap::Pixel(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    return FromScreen(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void TBitmap::FillSpan(int y, int x1, int x2, TColor color) {
    assert(y >= 0 && y < height_ && 0 <= x1 && x1 <= x2 && x2 <= width_);
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + x1, row + x2, ToScreen(color));
}

void TBitmap::FillRect(const PixelRect& rect, TColor color) {
    // Clipped first, so the cost is the covered pixels, whatever the size asked for.
    const PixelRect clipped = rect.Intersected({0, 0, width_, height_});
    // Without this return, a rectangle beyond the right edge, say left 300 with right clipped to
    // 215, would reach FillSpan with x1 above x2.
    if (clipped.Empty()) {
        return;
    }
    const auto from = static_cast<int>(clipped.left);
    const auto to = static_cast<int>(clipped.right);
    for (auto y = static_cast<int>(clipped.top); y < clipped.bottom; ++y) {
        FillSpan(y, from, to, color);
    }
}
