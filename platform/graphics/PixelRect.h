#pragma once

#include <algorithm>
#include <cstdint>

// The pixels from (left, top) up to but not including (right, bottom). In 64
// bits, so that no corner given in 32 bits, nor one past it, can overflow.
struct PixelRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool Empty() const { return left >= right || top >= bottom; }

    PixelRect Intersected(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};
