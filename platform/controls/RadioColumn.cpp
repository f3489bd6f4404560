/*
 * Cuts a rectangle into equal rows and returns the one asked for, inset at both sides.
 */
#include "platform/controls/RadioColumn.h"

#include <algorithm>

namespace {

constexpr int kSideMargin = 4;

} // namespace

QRect RadioItemPlace(const QRect& inside, int count, int index) {
    // This also rules out a count of zero before the division.
    if (index < 0 || index >= count) {
        return {};
    }
    const int rowHeight = std::max(inside.height() / count, 1);
    // Height 50 for 4 items gives rows of 12, the first 1 down.
    const int firstRow = inside.top() + (inside.height() - rowHeight * count) / 2;
    return {inside.left() + kSideMargin, firstRow + index * rowHeight,
            inside.width() - 2 * kSideMargin, rowHeight};
}
