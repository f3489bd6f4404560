/*
 * Checks how OnWorkArea brings a window's outer rectangle onto the free part of a screen. A window
 * that fits is only moved, one that is too large is also cut down to the area, and with no area
 * known it is left as it is.
 */
#include "platform/desktop/WorkArea.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Placing {
    const char* what;
    QRect outer;
    QRect area;
    QRect placed;
    friend void PrintTo(const Placing& c, std::ostream* os) { *os << c.what; }
};

class OnWorkAreaCases : public testing::TestWithParam<Placing> {};

TEST_P(OnWorkAreaCases, PutsTheFrameOnTheWorkArea) {
    EXPECT_EQ(OnWorkArea(GetParam().outer, GetParam().area), GetParam().placed);
}

// Across and down are settled apart: "taller only" keeps its left edge and width, while its top
// becomes 0 and its height 768. A move goes just far enough: 117 + 742 passes the bottom at 768,
// so the top becomes 768 - 742 = 26, and 194 + 1110 passes 1280, so the left becomes 170.
INSTANTIATE_TEST_SUITE_P(
    Windows, OnWorkAreaCases,
    testing::Values(Placing{"inside", QRect(194, 117, 555, 371), QRect(0, 0, 1024, 768),
                            QRect(194, 117, 555, 371)},
                    Placing{"below the bottom", QRect(194, 117, 1110, 742), QRect(0, 0, 1366, 768),
                            QRect(194, 26, 1110, 742)},
                    Placing{"beyond the right edge", QRect(194, 117, 1110, 742),
                            QRect(0, 0, 1280, 1024), QRect(170, 117, 1110, 742)},
                    Placing{"under a panel at the top", QRect(194, 10, 555, 371),
                            QRect(0, 30, 1024, 738), QRect(194, 30, 555, 371)},
                    Placing{"left of the screen", QRect(-50, 117, 555, 371), QRect(0, 0, 1024, 768),
                            QRect(0, 117, 555, 371)},
                    Placing{"larger than the area", QRect(194, 117, 1665, 1113),
                            QRect(0, 30, 1280, 690), QRect(0, 30, 1280, 690)},
                    Placing{"taller only", QRect(194, 117, 555, 900), QRect(0, 0, 1024, 768),
                            QRect(194, 0, 555, 768)},
                    Placing{"no area known", QRect(194, 117, 1665, 1113), QRect(),
                            QRect(194, 117, 1665, 1113)}),
    CaseName());

} // namespace
