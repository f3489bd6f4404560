/*
 * Gives a brush its colour, turning a clear one solid.
 */
#include "platform/graphics/Brush.h"

void TBrush::SetColor(TColor color) {
    color_ = color;
    if (style_ == TBrushStyle::bsClear) {
        style_ = TBrushStyle::bsSolid;
    }
}
