#include "platform/graphics/Canvas.h"

#include "platform/graphics/Bitmap.h"

#include <algorithm>

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const PixelRect outer{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (!outer.Empty()) {
        const PixelRect inside{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
        if (brush_.Style() == TBrushStyle::bsSolid) {
            bitmap_.FillRect(inside, brush_.Color());
        }
        // The outline: the top and bottom rows whole, the columns between them.
        // In a rectangle one pixel wide or high, two of them coincide.
        const TColor pen = pen_.Color();
        bitmap_.FillRect({outer.left, outer.top, outer.right, inside.top}, pen);
        bitmap_.FillRect({outer.left, inside.bottom, outer.right, outer.bottom}, pen);
        bitmap_.FillRect({outer.left, inside.top, inside.left, inside.bottom}, pen);
        bitmap_.FillRect({inside.right, inside.top, outer.right, inside.bottom}, pen);
    }
    if (OnRectangle) {
        OnRectangle(static_cast<int>(outer.left), static_cast<int>(outer.top),
                    static_cast<int>(outer.right), static_cast<int>(outer.bottom));
    }
}
