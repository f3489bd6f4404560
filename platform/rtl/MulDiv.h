#pragma once

#include <cmath>

// a * b / c, rounded to the nearest whole number; what scaling a pixel
// measure by a ratio needs.
inline int MulDiv(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}
