// What a form does with the accelerators typed in its window.

#include "tests/platform/forms/TestForm.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// TestForm.layout's label "&Rotulo:" and its button, captioned here with the
// label's letter: the label is made first.
class SharedLetter : public testing::Test {
protected:
    void SetUp() override {
        MakeControls(form);
        form.Loaded(96);
        form.btBotao->SetCaption("&Rever");
        form.onBotao = [this] { ++clicks; };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }

    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : form.Widget(), key, modifiers);
    }

    TTestForm form;
    int clicks = 0;
};

// Qt alone would take turns between two widgets that grabbed one key.
TEST_F(SharedLetter, AltAndTheLetterActOnTheFirstMadeEveryTime) {
    for (int press = 1; press <= 3; ++press) {
        form.btBotao->Widget()->setFocus(Qt::MouseFocusReason);
        Type(Qt::Key_R, Qt::AltModifier);
        EXPECT_TRUE(form.edCaixa->Widget()->hasFocus()) << "press " << press;
        EXPECT_EQ(clicks, 0) << "press " << press;
    }
}

TEST_F(SharedLetter, TheLetterAloneOnAButtonActsOnTheFirstMadeToo) {
    form.btBotao->Widget()->setFocus(Qt::MouseFocusReason);
    Type(Qt::Key_R, Qt::NoModifier);
    EXPECT_TRUE(form.edCaixa->Widget()->hasFocus());
    EXPECT_EQ(clicks, 0);
}

// Once the label cannot take it, the letter is the button's alone.
TEST_F(SharedLetter, TheNextThatAnswersActsWhereTheFirstCannot) {
    form.lbRotulo->Hide();
    Type(Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(form.btBotao->Widget()->hasFocus());
    EXPECT_EQ(clicks, 1);
}

} // namespace
