/*
 * Checks how controls answer accelerator keys and how they scale, using real Qt widgets. The
 * accelerator tests hand a key event straight to a control's PressAccelerator, then read its
 * return value, the keyboard focus and a click counter. They need the shown, active window that
 * SetUp prepares, with the focus on the button. The scaling test only reads geometry, so it shows
 * nothing.
 */
#include "platform/controls/BitBtn.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The event carries no Alt modifier, so the tests below expect PressAccelerator to answer to the
// bare letter.
QKeyEvent Key(Qt::Key key) {
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier);
}

// A shown, active window with a labelled box and a button in it.
class Accelerator : public testing::Test {
protected:
    void SetUp() override {
        panel.SetBounds(0, 0, 300, 100);
        label.SetParent(&panel);
        label.SetCaption("&Largura:");
        label.SetFocusControl(&edit);
        edit.SetParent(&panel);
        edit.SetBounds(80, 0, 100, 21);
        button.SetParent(&panel);
        button.SetBounds(200, 0, 75, 25);
        button.SetCaption("&Desenhar");
        button.SetOnClick([this](TObject*) { ++clicks; });
        panel.Widget()->show();
        panel.Widget()->activateWindow();
        // A widget reports hasFocus() only while its window is active, so the focus checks would
        // fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.Widget()));
        // The window gave its first box the focus; the label is to move it there.
        button.Widget()->setFocus();
        ASSERT_TRUE(button.Widget()->hasFocus());
    }

    // Declared before its children and so destroyed after them: each child goes while its parent
    // still exists.
    TPanel panel;
    TLabel label;
    TEdit edit;
    TBitBtn button;
    int clicks = 0;
};

TEST_F(Accelerator, OfALabelFocusesItsFocusControl) {
    EXPECT_FALSE(edit.Widget()->hasFocus());
    EXPECT_TRUE(label.PressAccelerator(Key(Qt::Key_L)));
    EXPECT_TRUE(edit.Widget()->hasFocus());
    EXPECT_EQ(clicks, 0);
}

TEST_F(Accelerator, OfAButtonFocusesAndClicksIt) {
    // SetUp left the focus on the button; it is moved away so that the check below proves the
    // accelerator brought it back.
    edit.Widget()->setFocus();
    ASSERT_FALSE(button.Widget()->hasFocus());
    EXPECT_TRUE(button.PressAccelerator(Key(Qt::Key_D)));
    EXPECT_TRUE(button.Widget()->hasFocus());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Accelerator, OtherLettersAndControlsLeaveItAlone) {
    EXPECT_FALSE(label.PressAccelerator(Key(Qt::Key_D)));
    EXPECT_FALSE(button.PressAccelerator(Key(Qt::Key_L)));
    // The edit refuses even the letter of the label that points to it; the way to it is through
    // the label.
    EXPECT_FALSE(edit.PressAccelerator(Key(Qt::Key_L)));
    EXPECT_FALSE(panel.PressAccelerator(Key(Qt::Key_L)));
    EXPECT_TRUE(button.Widget()->hasFocus());
    EXPECT_EQ(clicks, 0);
}

TEST_F(Accelerator, NeedsWhatItFocusesToBeVisibleAndEnabled) {
    edit.Widget()->setEnabled(false);
    EXPECT_FALSE(label.PressAccelerator(Key(Qt::Key_L)));
    // Enabled again before the label is hidden, so that only the label's own state can explain the
    // next refusal.
    edit.Widget()->setEnabled(true);
    label.Hide();
    EXPECT_FALSE(label.PressAccelerator(Key(Qt::Key_L)));
    EXPECT_TRUE(button.Widget()->hasFocus());
    button.Hide();
    EXPECT_FALSE(button.PressAccelerator(Key(Qt::Key_D)));
    EXPECT_EQ(clicks, 0);
    label.SetFocusControl(nullptr);
    // Visible again, the label can now refuse only because it has no control to focus.
    label.Show();
    EXPECT_FALSE(label.PressAccelerator(Key(Qt::Key_L)));
}

TEST(ChangeScale, ScalesEdgesAndChildrenAndAnEditTakesItsFontsHeight) {
    TPanel panel;
    panel.SetBounds(8, 8, 201, 100);
    TLabel label;
    label.SetParent(&panel);
    label.SetBounds(3, 5, 48, 13);
    TEdit edit;
    edit.SetParent(&panel);
    QFont font = edit.Widget()->font();
    // The edit's expected height below comes from this font at 26 pixels, not from its designed
    // height of 21.
    font.setPixelSize(26);
    edit.Widget()->setFont(font);
    edit.SetBounds(60, 4, 98, 21);
    TImage image;
    image.SetParent(&panel);
    image.SetAlign(TAlign::alClient);

    panel.ChangeScale(3, 2);

    // The right edge 8 + 201 = 209 scales to 313.5, rounded to 314, and 314 - 12 gives the width
    // 302.
    EXPECT_EQ(panel.Widget()->geometry(), QRect(12, 12, 302, 150));
    // Edges 3, 5, 51 and 18 scaled and rounded: 5 (4.5), 8 (7.5), 77 (76.5), 27.
    EXPECT_EQ(label.Widget()->geometry(), QRect(5, 8, 72, 19));
    EXPECT_EQ(edit.Widget()->geometry(), QRect(90, 6, 147, QFontMetrics(font).height() + 8));
    EXPECT_EQ(edit.Height(), edit.HeightForFont());
    // Aligned, it follows its parent instead.
    EXPECT_EQ(image.Widget()->geometry(), QRect(1, 1, 300, 148));
}

} // namespace
