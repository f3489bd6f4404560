/*
 * Checks how panels, images and buttons behave as parents and children: alignment inside the
 * bevel, drawing, visibility, lifetime and clicks. The tests act through the controls' own methods
 * and read the outcome mostly from the Qt widget beneath, by its geometry, grabbed pixels, parent
 * or accessible role.
 */
#include "platform/controls/BitBtn.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Panel, AnAlignedChildFillsItInsideTheBevel) {
    TPanel panel;
    panel.SetBounds(216, 176, 217, 153);
    TImage image;
    image.SetParent(&panel);
    image.SetAlign(TAlign::alClient);
    // The bevel takes one pixel on each side: 217 - 2 = 215 wide and 153 - 2 = 151 high.
    EXPECT_EQ(image.Widget()->geometry(), QRect(1, 1, 215, 151));

    panel.SetBounds(0, 0, 100, 50);
    // Resizing the panel alone must lay the child out again, with no second SetAlign.
    EXPECT_EQ(image.Widget()->geometry(), QRect(1, 1, 98, 48));
}

TEST(Panel, IsHeardAsAPanelNotAWindowFrame) {
    TPanel panel;
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(panel.Widget());
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->role(), QAccessible::Pane);
}

// Lit from the top left: one pixel lighter than the face there, one darker at
// the bottom right, and the face right inside.
TEST(Panel, DrawsARaisedOnePixelBevel) {
    TPanel panel;
    panel.SetBounds(0, 0, 40, 30);
    const QImage shown = panel.Widget()->grab().toImage();
    // The middle pixel, far from the bevel, gives the lightness the others are measured against.
    const int face = shown.pixelColor(20, 15).lightness();
    for (const QPoint edge : {QPoint(20, 0), QPoint(0, 15)}) {
        EXPECT_GT(shown.pixelColor(edge).lightness(), face) << edge.x() << "," << edge.y();
    }
    // In a 40 by 30 panel the last row is 29 and the last column 39.
    for (const QPoint edge : {QPoint(20, 29), QPoint(39, 15)}) {
        EXPECT_LT(shown.pixelColor(edge).lightness(), face) << edge.x() << "," << edge.y();
    }
    for (const QPoint inside : {QPoint(20, 1), QPoint(1, 15), QPoint(20, 28), QPoint(38, 15)}) {
        EXPECT_EQ(shown.pixelColor(inside).lightness(), face) << inside.x() << "," << inside.y();
    }
}

// Qt hides a widget when its parent changes, and showing a parent leaves explicitly hidden
// children hidden. So both buttons are put in the panel before it is shown, one of them hidden
// beforehand.
TEST(Control, KeepsItsVisibilityWhenPutInAParent) {
    TPanel panel;
    TBitBtn shown;
    TBitBtn hidden;
    hidden.Hide();
    shown.SetParent(&panel);
    hidden.SetParent(&panel);
    panel.Widget()->show();
    EXPECT_TRUE(shown.Widget()->isVisible());
    EXPECT_FALSE(hidden.Widget()->isVisible());
    hidden.Show();
    EXPECT_TRUE(hidden.Widget()->isVisible());
    EXPECT_EQ(panel.Controls().size(), 2u);
}

TEST(Control, OutlivesTheParentItSatIn) {
    // Made before its parent, the child is destroyed after it.
    TBitBtn button;
    {
        TPanel panel;
        button.SetParent(&panel);
        panel.Widget()->show();
        // Qt deletes a widget's children along with it, so the panel has to let go of the button's
        // widget before its own is destroyed.
        ASSERT_EQ(button.Widget()->parent(), panel.Widget());
    }
    EXPECT_EQ(button.Parent(), nullptr);
    EXPECT_EQ(button.Widget()->parent(), nullptr);
    EXPECT_FALSE(button.Widget()->isVisible());
    // Using the button again shows that its widget is still alive.
    button.SetCaption("&Colorir");
    EXPECT_EQ(button.Caption(), "&Colorir");
}

TEST(BitBtn, RaisesItsClickWhenPressed) {
    TBitBtn button;
    button.SetCaption("&Desenhar");
    int clicks = 0;
    button.SetOnClick([&](TObject* sender) {
        EXPECT_EQ(sender, &button);
        ++clicks;
    });
    button.Widget()->resize(75, 25);
    button.Widget()->show();
    QTest::mouseClick(button.Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.Caption(), "&Desenhar");
}

} // namespace
