/*
 * Checks that ScaledStyle enlarges the radio circle and the message box icon by a scale given as a
 * fraction, and that Install makes it the application's style. The circle is measured from a
 * rendered image, the icon from the style's own metric. The install test changes the style of the
 * whole application step by step and ends with the scale of 1 set again.
 */
#include "platform/desktop/ScaledStyle.h"

#include "support/CaseName.h"

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Size {
    const char* what;
    int numerator;
    int denominator;
    int indicator; // the radio circle's width on the screen, in pixels
    int icon;      // a message box's icon
    friend void PrintTo(const Size& s, std::ostream* os) { *os << s.what; }
};

class ScaledStyleSizes : public testing::TestWithParam<Size> {};

// The circle as drawn: the pixels of the item's middle row, from the
// indicator's left edge, that differ from the group's background.
int DrawnCircleWidth(QStyle& style) {
    QWidget group;
    group.setStyle(&style);
    group.setAutoFillBackground(true);
    QRadioButton item("Circulo", &group);
    item.setStyle(&style);
    item.resize(item.sizeHint());
    // The item lies at the group's origin and the group takes its size, so the indicator's
    // rectangle, given in the item's coordinates, also holds in the grabbed image.
    group.resize(item.size());
    QStyleOptionButton option;
    option.initFrom(&item);
    const QRect indicator = style.subElementRect(QStyle::SE_RadioButtonIndicator, &option, &item);
    const QImage image = group.grab().toImage();
    const QColor background = group.palette().color(group.backgroundRole());
    int width = 0;
    for (int x = 0; x < image.width(); ++x) {
        // The bounds keep the caption out of the count; a pixel inside them that has the
        // background's colour is not counted either.
        if (x >= indicator.left() && x <= indicator.right() &&
            image.pixelColor(x, indicator.center().y()) != background) {
            ++width;
        }
    }
    return width;
}

TEST_P(ScaledStyleSizes, OfTheRadioIndicatorAndIconsOnTheScreen) {
    const Size& size = GetParam();
    ScaledStyle style(size.numerator, size.denominator);
    // The drawn circle may be a pixel off, the metric may not: at 23/13 the icon is 48 * 23 / 13 =
    // 84.9, taken as 85.
    EXPECT_NEAR(DrawnCircleWidth(style), size.indicator, 1);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_MessageBoxIconSize), size.icon);
}

// Sizes at 96 per inch: a 14-pixel circle and a 48-pixel icon.
INSTANTIATE_TEST_SUITE_P(Table, ScaledStyleSizes,
                         testing::Values(Size{"at_100_percent", 1, 1, 14, 48},
                                         Size{"at_150_percent", 3, 2, 21, 72},
                                         Size{"at_174_percent", 23, 13, 25, 85},
                                         Size{"at_200_percent", 2, 1, 28, 96},
                                         Size{"at_300_percent", 3, 1, 42, 144}),
                         CaseName());

TEST(ScaledStyleInstall, IsTheApplicationsStyleAtEveryScale) {
    ScaledStyle::Install(1, 1);
    const auto* design = dynamic_cast<const ScaledStyle*>(QApplication::style());
    ASSERT_NE(design, nullptr);
    // 2/2 equals 1/1 though the numbers differ, so the object itself must stay, which the
    // comparison of addresses shows.
    ScaledStyle::Install(2, 2);
    EXPECT_EQ(QApplication::style(), design) << "the same scale keeps the style";
    ScaledStyle::Install(2, 1);
    const auto* scaled = dynamic_cast<const ScaledStyle*>(QApplication::style());
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
              2 * ScaledStyle(1, 1).pixelMetric(QStyle::PM_ExclusiveIndicatorWidth));
    ScaledStyle::Install(1, 1);
    EXPECT_EQ(QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
              ScaledStyle(1, 1).pixelMetric(QStyle::PM_ExclusiveIndicatorWidth));
}

} // namespace
