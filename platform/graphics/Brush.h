#pragma once

#include "platform/graphics/Color.h"

enum class TBrushStyle { bsSolid, bsClear };

// What a canvas fills with. A clear brush fills nothing.
class TBrush {
public:
    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }

    // Choosing a colour means wanting it painted, so a clear brush turns solid.
    void SetColor(TColor color);
    void SetStyle(TBrushStyle style) { style_ = style; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = TBrushStyle::bsSolid;
};
