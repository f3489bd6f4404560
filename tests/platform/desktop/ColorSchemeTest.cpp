/*
 * Checks when FollowColorScheme replaces the application's palette: a light one turns dark if dark
 * is preferred, while no preference or an already dark palette changes nothing. The tests set the
 * palette, call the function and read the palette back from QApplication, judging the dark one by
 * luminance and contrast.
 */
#include "platform/desktop/ColorScheme.h"

#include "support/Contrast.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <gtest/gtest.h>

#include <utility>

namespace {

// The palette belongs to the whole application, so it is reset before and after each test;
// otherwise a dark palette would carry over into the next one.
class ColorScheme : public testing::Test {
protected:
    ColorScheme() { QApplication::setPalette(QApplication::style()->standardPalette()); }
    ~ColorScheme() override { QApplication::setPalette(QApplication::style()->standardPalette()); }
};

// Every text on the background it is drawn on, in the window and in its
// boxes, buttons, selections and the lines the program draws itself.
constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kTextOnBackground[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::WindowText, QPalette::Button},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},
    {QPalette::Text, QPalette::Button},
    {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
};

TEST_F(ColorScheme, PreferredDarkMakesALightPaletteDarkWithEveryTextAtLeastThreeToOne) {
    FollowColorScheme(true);
    const QPalette palette = QApplication::palette();
    EXPECT_LT(Luminance(palette.color(QPalette::Window)), 0.1);
    EXPECT_LT(Luminance(palette.color(QPalette::Button)), 0.1);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& [text, background] : kTextOnBackground) {
            EXPECT_GE(Contrast(palette.color(group, text), palette.color(group, background)), 3.0)
                << "group " << group << ", text role " << text << " on role " << background;
        }
    }
    // Disabled text is held to the same ratio for this one pair only, not for the whole table.
    EXPECT_GE(Contrast(palette.color(QPalette::Disabled, QPalette::WindowText),
                       palette.color(QPalette::Disabled, QPalette::Button)),
              3.0);
}

TEST_F(ColorScheme, NoPreferenceLeavesThePaletteAsItIs) {
    const QPalette before = QApplication::palette();
    FollowColorScheme(false);
    EXPECT_EQ(QApplication::palette(), before);
}

// QPalette's two-colour constructor takes the button colour first, then the window's.
TEST_F(ColorScheme, ADarkPaletteOfTheDesktopsStays) {
    // KDE's Breeze Dark.
    QPalette breezeDark(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
    breezeDark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    QApplication::setPalette(breezeDark);
    // Read back after it is set, so that the comparison is between two palettes that QApplication
    // itself returned.
    const QPalette before = QApplication::palette();
    FollowColorScheme(true);
    EXPECT_EQ(QApplication::palette(), before);
}

} // namespace
