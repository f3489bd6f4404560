/*
 * Shrinks the frame to the area first, then clamps its corner.
 */
#include "platform/desktop/WorkArea.h"

#include <algorithm>

QRect OnWorkArea(const QRect& outer, const QRect& area) {
    if (area.isEmpty()) {
        return outer;
    }
    const QSize size = outer.size().boundedTo(area.size());
    // Left 90, width 30 on an area 0 to 99 gives 70.
    const int left =
        std::clamp(outer.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(outer.top(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(left, top), size};
}
