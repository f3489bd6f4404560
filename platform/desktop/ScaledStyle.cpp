#include "platform/desktop/ScaledStyle.h"

#include "platform/rtl/MulDiv.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QStyleOption>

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

void ScaledStyle::Install(int numerator, int denominator) {
    const auto* installed = dynamic_cast<const ScaledStyle*>(QApplication::style());
    const bool unscaled = numerator == denominator;
    if (installed == nullptr
            ? unscaled
            : installed->numerator_ * denominator == numerator * installed->denominator_) {
        return;
    }
    QApplication::setStyle(new ScaledStyle(numerator, denominator));
}

int ScaledStyle::Scaled(int pixels, const QStyle& style) {
    const auto* scaled = dynamic_cast<const ScaledStyle*>(&style);
    return scaled == nullptr ? pixels : MulDiv(pixels, scaled->numerator_, scaled->denominator_);
}
