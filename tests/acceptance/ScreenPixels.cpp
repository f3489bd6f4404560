/*
 * Scans a rectangle of a screenshot row by row and turns the count of pixels off the wanted colour
 * into a gtest verdict.
 */
#include "tests/acceptance/ScreenPixels.h"

#include <optional>

testing::AssertionResult Uniform(const QImage& shot, const QRect& area, QRgb colour) {
    int other = 0;
    std::optional<QPoint> first;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixel(x, y) != colour) {
                ++other;
                // Once set, value_or gives back the point already held, so the topmost, then
                // leftmost, mismatch stays.
                first = first.value_or(QPoint(x, y));
            }
        }
    }
    if (other > 0) {
        return testing::AssertionFailure()
               << other << " of " << area.width() * area.height() << " pixels are not #" << std::hex
               << (colour & 0xFFFFFF) << std::dec << ", the first at (" << first->x() << ", "
               << first->y() << ")";
    }
    return testing::AssertionSuccess();
}
