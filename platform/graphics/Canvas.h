#pragma once

#include "platform/graphics/Brush.h"
#include "platform/graphics/Pen.h"

#include <functional>

class TBitmap;

// Draws on the bitmap that owns it.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush& Brush() { return brush_; }
    TPen& Pen() { return pen_; }

    // The rectangle from (x1, y1) up to but not including (x2, y2): its outer
    // ring of pixels in the pen colour, the inside filled with the brush.
    // Corners may come in either order; what falls off the bitmap is clipped.
    void Rectangle(int x1, int y1, int x2, int y2);

    // Told after each rectangle its corners in order, right and bottom
    // exclusive, so that whoever shows the picture repaints what changed and
    // can say what it holds.
    std::function<void(int left, int top, int right, int bottom)> OnRectangle;

private:
    TBitmap& bitmap_;
    TBrush brush_;
    TPen pen_;
};
