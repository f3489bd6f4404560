#pragma once

#include "platform/graphics/Color.h"

// The outline of what a canvas draws. Always one pixel wide and solid: nothing
// in the program draws with another pen.
class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    int Width() const { return 1; }

private:
    TColor color_ = clBlack;
};
