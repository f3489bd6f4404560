#include "platform/desktop/ScaledStyle.h"

#include "support/CaseName.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

struct Scaling {
    const char* what;
    QStyle::PixelMetric metric;
    friend void PrintTo(const Scaling& s, std::ostream* os) { *os << s.what; }
};

class ScaledStyleMetrics : public testing::TestWithParam<Scaling> {};

TEST_P(ScaledStyleMetrics, GrowByTheScaleFromTheirSizeAt96PerInch) {
    const ScaledStyle design(1, 1);
    const int base = design.pixelMetric(GetParam().metric);
    ASSERT_GT(base, 0);
    EXPECT_EQ(ScaledStyle(2, 1).pixelMetric(GetParam().metric), 2 * base);
    EXPECT_EQ(ScaledStyle(3, 1).pixelMetric(GetParam().metric), 3 * base);
    EXPECT_EQ(ScaledStyle(23, 13).pixelMetric(GetParam().metric), (base * 23 + 6) / 13);
}

INSTANTIATE_TEST_SUITE_P(Metrics, ScaledStyleMetrics,
                         testing::Values(Scaling{"radio indicator",
                                                 QStyle::PM_ExclusiveIndicatorWidth},
                                         Scaling{"check indicator", QStyle::PM_IndicatorHeight},
                                         Scaling{"message box icon", QStyle::PM_MessageBoxIconSize},
                                         Scaling{"button icon", QStyle::PM_ButtonIconSize}),
                         CaseName());

TEST(ScaledStyleInstall, IsTheApplicationsStyleOnlyWhereItScales) {
    QStyle* before = QApplication::style();
    ScaledStyle::Install(1, 1);
    EXPECT_EQ(QApplication::style(), before);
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
