// What a compiled layout makes of a form: TestForm.layout's controls.

#include "tests/platform/forms/TestForm.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(LayoutForm, MakesTheControlsAndBindsTheirFields) {
    TTestForm form;
    MakeControls(form);
    ASSERT_NE(form.pnPainel, nullptr);
    ASSERT_NE(form.lbRotulo, nullptr);
    ASSERT_NE(form.edCaixa, nullptr);
    ASSERT_NE(form.btBotao, nullptr);
    EXPECT_EQ(form.Name(), "Teste");
    EXPECT_EQ(form.Caption(), "Teste");
    EXPECT_EQ(form.WindowBounds(), QRect(10, 20, 300, 200));
    EXPECT_EQ(form.lbRotulo->Parent(), form.pnPainel);
    EXPECT_EQ(form.btBotao->Parent(), &form);
    EXPECT_EQ(form.edCaixa->Widget()->geometry(), QRect(60, 4, 98, 21));
    // The caption the layout gives keeps the box it gives.
    EXPECT_EQ(form.lbRotulo->Widget()->geometry(), QRect(4, 4, 48, 13));
    EXPECT_EQ(form.lbRotulo->Name(), "lbRotulo");
}

TEST(LayoutForm, ResolvesNamesThatComeLaterInTheFile) {
    TTestForm form;
    MakeControls(form);
    EXPECT_EQ(form.lbRotulo->FocusControl(), form.edCaixa);
    EXPECT_EQ(static_cast<QLabel*>(form.lbRotulo->Widget())->buddy(), form.edCaixa->Widget());
}

TEST(LayoutForm, BindsEventsToTheFormsHandlers) {
    TTestForm form;
    MakeControls(form);
    int clicks = 0;
    form.onBotao = [&] { ++clicks; };
    form.btBotao->Click();
    EXPECT_EQ(clicks, 1);
}

// The window's controls are made in its font; the dialogs keep the system's.
TEST(LayoutForm, LeavesTheApplicationsFontAsItWas) {
    const QFont before = QApplication::font();
    TTestForm form;
    MakeControls(form);
    ASSERT_EQ(form.Widget()->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(form.edCaixa->Widget()->font(), form.Widget()->font());
    EXPECT_EQ(QApplication::font(), before);
}

} // namespace
