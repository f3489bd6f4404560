#include "platform/graphics/Canvas.h"

#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <utility>

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // 64-bit so that no corner arithmetic can overflow.
    std::int64_t left = x1, top = y1, right = x2, bottom = y2;
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }

    // Clip first: only the pixels that land on the bitmap are visited.
    const std::int64_t clipLeft = std::max<std::int64_t>(left, 0);
    const std::int64_t clipRight = std::min<std::int64_t>(right, bitmap_.Width());
    const std::int64_t clipTop = std::max<std::int64_t>(top, 0);
    const std::int64_t clipBottom = std::min<std::int64_t>(bottom, bitmap_.Height());

    if (clipLeft < clipRight && clipTop < clipBottom) {
        const TColor penColor = pen_.Color();
        const bool fill = brush_.Style() == TBrushStyle::bsSolid;
        const int from = static_cast<int>(clipLeft);
        const int to = static_cast<int>(clipRight);
        for (auto y = static_cast<int>(clipTop); y < clipBottom; ++y) {
            if (y == top || y == bottom - 1) {
                bitmap_.FillSpan(y, from, to, penColor);
                continue;
            }
            // Inside rows: the pen at both ends, the brush in between.
            const int innerFrom = static_cast<int>(std::max<std::int64_t>(left + 1, clipLeft));
            const int innerTo = static_cast<int>(std::min<std::int64_t>(right - 1, clipRight));
            if (fill && innerFrom < innerTo) {
                bitmap_.FillSpan(y, innerFrom, innerTo, brush_.Color());
            }
            if (left >= clipLeft) {
                bitmap_.FillSpan(y, from, from + 1, penColor);
            }
            if (right - 1 < clipRight && right - 1 >= clipLeft) {
                bitmap_.FillSpan(y, to - 1, to, penColor);
            }
        }
    }
    if (OnRectangle) {
        OnRectangle(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                    static_cast<int>(bottom));
    }
    bitmap_.Changed();
}
