/*
 * Turns design coordinates into scaled ones by the ratio of two measured text heights, rounding
 * each edge.
 */
#include "tests/acceptance/LayoutScale.h"

#include <QFont>
#include <QFontMetrics>

#include <cmath>

namespace {

int TextHeight(int pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    return QFontMetrics(font).height();
}

} // namespace

// The pixel size is cut to a whole number: 144 dpi gives 15.
LayoutScale::LayoutScale(int dpi) : design_(TextHeight(10)), scaled_(TextHeight(10 * dpi / 96)) {}

int LayoutScale::Edge(int designed) const {
    return static_cast<int>(std::lround(static_cast<double>(designed) * scaled_ / design_));
}

QRect LayoutScale::Of(const QRect& designed) const {
    const int left = Edge(designed.left());
    const int top = Edge(designed.top());
    // Sizes are differences of rounded edges, so rectangles that touch in the design still touch.
    return {left, top, Edge(designed.left() + designed.width()) - left,
            Edge(designed.top() + designed.height()) - top};
}
