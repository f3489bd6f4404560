#include "platform/desktop/ScaledStyle.h"

#include "platform/rtl/MulDiv.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// What the style asks of a resolution of 96 per inch it reads from the
// option's font: a device that has that resolution. 3780 dots a metre.
int AtDesignResolution(const QProxyStyle& style, QStyle::PixelMetric metric) {
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    QStyleOption option;
    option.fontMetrics = QFontMetrics(QFont(), &device);
    return style.QProxyStyle::pixelMetric(metric, &option, nullptr);
}

// A circle in `rect` ringed in the text's colour, as readable against the
// group as the item's text is, filled as a box is; the chosen one has a dot
// of the box's text colour. The ring grows with the indicator, and is twice
// as wide on the focused item, in any palette.
void DrawRadioIndicator(const QStyleOption& option, QPainter& painter) {
    const QPalette& palette = option.palette;
    const QRectF rect = option.rect;
    const qreal side = std::min(rect.width(), rect.height());
    const qreal ring =
        std::max<qreal>(1, std::floor(side / 13)) * (option.state & QStyle::State_HasFocus ? 2 : 1);
    const QRectF circle(rect.center() - QPointF(side, side) / 2, QSizeF(side, side));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::WindowText), ring));
    painter.setBrush(
        palette.color(option.state & QStyle::State_Sunken ? QPalette::Button : QPalette::Base));
    painter.drawEllipse(circle.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    if (option.state & QStyle::State_On) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.color(QPalette::Text));
        const qreal dot = side / 4;
        painter.drawEllipse(circle.center(), dot, dot);
    }
    painter.restore();
}

} // namespace

ScaledStyle::ScaledStyle(int numerator, int denominator)
    : numerator_(numerator), denominator_(denominator) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_MessageBoxIconSize:
    case PM_ButtonIconSize:
    case PM_SmallIconSize:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
        return MulDiv(AtDesignResolution(*this, metric), numerator_, denominator_);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element == PE_IndicatorRadioButton && option != nullptr && painter != nullptr) {
        DrawRadioIndicator(*option, *painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ScaledStyle::Install(int numerator, int denominator) {
    const auto* installed = dynamic_cast<const ScaledStyle*>(QApplication::style());
    if (installed != nullptr &&
        installed->numerator_ * denominator == numerator * installed->denominator_) {
        return;
    }
    QApplication::setStyle(new ScaledStyle(numerator, denominator));
}

int ScaledStyle::Scaled(int pixels, const QStyle& style) {
    const auto* scaled = dynamic_cast<const ScaledStyle*>(&style);
    return scaled == nullptr ? pixels : MulDiv(pixels, scaled->numerator_, scaled->denominator_);
}
