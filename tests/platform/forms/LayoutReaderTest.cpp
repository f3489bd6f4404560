/*
 * Runs ReadLayout on a small form and checks what it leaves there. A good layout must make the
 * controls, fill the form's fields, link a label to its edit box and bind the button's click. The
 * failing cases take the same layout through Changed, which swaps one piece of text, and compare
 * the complete error message, line number included. After a rejected layout the fields must still
 * be null. The last tests cover a field the layout leaves out and a class that it cannot make.
 */
#include "platform/forms/LayoutReader.h"
#include "platform/forms/LayoutParser.h"

#include "support/CaseName.h"
#include "tests/platform/forms/TestForm.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace {

// The test form's layout with one piece of text replaced.
std::string Changed(const std::string& from, const std::string& to) {
    // Works on a copy, so each case starts from the good layout. Only the first occurrence is
    // replaced, and a replacement with more or fewer line breaks moves the lines after it.
    std::string layout = TTestForm::kLayout;
    const auto at = layout.find(from);
    // Names the text that was not found; the replace below would then throw std::out_of_range,
    // which does not tell which text it was.
    EXPECT_NE(at, std::string::npos) << from;
    return layout.replace(at, from.size(), to);
}

TEST(LayoutReader, MakesTheControlsAndBindsTheirFields) {
    TTestForm form;
    ReadLayout(form);
    // The fields are asserted first because the checks below go through them.
    ASSERT_NE(form.pnPainel, nullptr);
    ASSERT_NE(form.lbRotulo, nullptr);
    ASSERT_NE(form.edCaixa, nullptr);
    ASSERT_NE(form.btBotao, nullptr);
    EXPECT_EQ(form.Name(), "Teste");
    EXPECT_EQ(form.Caption(), "Teste");
    EXPECT_EQ(form.WindowBounds(), QRect(10, 20, 300, 200));
    // The label is written inside the panel and the button directly inside the form, so the
    // parents follow the nesting of the text.
    EXPECT_EQ(form.lbRotulo->Parent(), form.pnPainel);
    EXPECT_EQ(form.btBotao->Parent(), &form);
    EXPECT_EQ(form.edCaixa->Widget()->geometry(), QRect(60, 4, 98, 21));
    EXPECT_EQ(form.lbRotulo->Widget()->geometry(), QRect(4, 4, 48, 13));
    EXPECT_EQ(form.lbRotulo->Name(), "lbRotulo");
    // Loading must be over for a control by the time ReadLayout returns.
    EXPECT_EQ(form.lbRotulo->Loading(), false);
}

TEST(LayoutReader, ResolvesNamesThatComeLaterInTheFile) {
    TTestForm form;
    ReadLayout(form);
    EXPECT_EQ(form.lbRotulo->FocusControl(), form.edCaixa);
    // The link must reach Qt as well: the buddy is the widget that a QLabel's mnemonic key moves
    // the focus to.
    EXPECT_EQ(static_cast<QLabel*>(form.lbRotulo->Widget())->buddy(), form.edCaixa->Widget());
}

TEST(LayoutReader, BindsEventsToTheFormsHandlers) {
    TTestForm form;
    ReadLayout(form);
    int clicks = 0;
    // Set after the layout is read. The event is bound to the form's btBotaoClick, which looks at
    // onBotao only when the click comes.
    form.onBotao = [&] { ++clicks; };
    form.btBotao->Click();
    EXPECT_EQ(clicks, 1);
}

// The window's controls are made in its font; the dialogs keep the system's,
// also after a layout that fails among the controls.
TEST(LayoutReader, LeavesTheApplicationsFontAsItWas) {
    const QFont before = QApplication::font();
    TTestForm form(Changed("Caption = \"Teste\"", "Font.Name = \"DejaVu Serif\""));
    ReadLayout(form);
    // Makes sure that the form really took the other font; without that, an unchanged application
    // font would prove nothing.
    ASSERT_EQ(form.Widget()->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(QApplication::font(), before);

    TTestForm broken(Changed("Height = 21", "Height = \"21\""));
    EXPECT_THROW(ReadLayout(broken), ELayoutError);
    EXPECT_EQ(QApplication::font(), before);
}

// The message is the complete expected text, so a changed wording or a shifted line fails the case
// just as a missing error does.
struct Broken {
    const char* what;
    std::string layout;
    std::string message;
    friend void PrintTo(const Broken& b, std::ostream* os) { *os << b.what; }
};

class LayoutReaderRejects : public testing::TestWithParam<Broken> {};

TEST_P(LayoutReaderRejects, NamingFileLineAndWhatIsWrong) {
    TTestForm form(GetParam().layout);
    try {
        ReadLayout(form);
        FAIL() << "read without error";
    } catch (const ELayoutError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
    // Nothing of a broken layout reaches the form's fields.
    EXPECT_EQ(form.pnPainel, nullptr);
    EXPECT_EQ(form.lbRotulo, nullptr);
    EXPECT_EQ(form.edCaixa, nullptr);
    EXPECT_EQ(form.btBotao, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutReaderRejects,
    testing::Values(
        Broken{"a class that does not exist", Changed("TBitBtn btBotao", "TBotao btBotao"),
               "teste.layout:27: field 'btBotao' of TTestForm is a TBitBtn, not a TBotao"},
        Broken{"a form class where a control belongs", Changed("TBitBtn btBotao", "TForm btBotao"),
               "teste.layout:27: field 'btBotao' of TTestForm is a TBitBtn, not a TForm"},
        Broken{"unknown property", Changed("Caption = \"&Botao\"", "Texto = \"&Botao\""),
               "teste.layout:32: TBitBtn has no property 'Texto'"},
        Broken{"a property of another class",
               Changed("Caption = \"&Botao\"", "FocusControl = edCaixa"),
               "teste.layout:32: TBitBtn has no property 'FocusControl'"},
        Broken{"unknown form property", Changed("Caption = \"Teste\"", "Colour = 3"),
               "teste.layout:2: TTestForm has no property 'Colour'"},
        Broken{"a string where a number belongs", Changed("Left = 210", "Left = \"210\""),
               "teste.layout:28: Left needs an integer, not a string"},
        Broken{"a number where a name belongs", Changed("OnClick = btBotaoClick", "OnClick = 3"),
               "teste.layout:33: OnClick needs a name, not an integer"},
        Broken{"a name where true or false belongs",
               Changed("Caption = \"&Botao\"", "Visible = yes"),
               "teste.layout:32: Visible needs true or false, not a name"},
        Broken{"unknown value", Changed("Caption = \"&Rotulo:\"", "Alignment = taMiddle"),
               "teste.layout:17: unknown value 'taMiddle' for Alignment (one of taLeftJustify, "
               "taRightJustify, taCenter)"},
        Broken{"malformed line", Changed("Left = 210", "Left 210"),
               "teste.layout:28: expected '=' after property name 'Left'"},
        Broken{"duplicate name", Changed("TEdit edCaixa", "TEdit lbRotulo"),
               "teste.layout:20: duplicate object name 'lbRotulo' (first at line 12)"},
        Broken{
            "a control the form has no field for",
            Changed("    TBitBtn btBotao {", "    TEdit edOutra {\n    }\n    TBitBtn btBotao {"),
            "teste.layout:27: TTestForm has no field 'edOutra'"},
        Broken{"a handler the form does not have",
               Changed("OnClick = btBotaoClick", "OnClick = nada"),
               "teste.layout:33: TTestForm has no handler 'nada'"},
        Broken{"a field of another class", Changed("TEdit edCaixa", "TLabel edCaixa"),
               "teste.layout:20: field 'edCaixa' of TTestForm is a TEdit, not a TLabel"},
        Broken{"a focus control the layout does not make",
               Changed("FocusControl = edCaixa", "FocusControl = edNada"),
               "teste.layout:18: FocusControl names 'edNada', which the layout does not make"},
        Broken{"a focus control that cannot take the focus",
               Changed("FocusControl = edCaixa", "FocusControl = lbRotulo"),
               "teste.layout:18: FocusControl cannot refer to 'lbRotulo'"},
        Broken{"a control inside a label",
               Changed("            FocusControl = edCaixa\n        }\n        TEdit edCaixa {\n"
                       "            Left = 60\n            Top = 4\n            Width = 98\n"
                       "            Height = 21\n        }\n",
                       "            FocusControl = edCaixa\n            TEdit edCaixa {\n"
                       "            }\n        }\n"),
               "teste.layout:19: 'lbRotulo' (TLabel) cannot hold other controls"},
        Broken{"the layout of another form", Changed("TTestForm Teste", "TForm1 Teste"),
               "teste.layout:1: the layout is of a TForm1, the form is a TTestForm"},
        Broken{"a positive font height", Changed("Caption = \"Teste\"", "Font.Height = 10"),
               "teste.layout:2: Font.Height is a character height and must be negative"},
        Broken{"no design resolution", Changed("Caption = \"Teste\"", "PixelsPerInch = 0"),
               "teste.layout:2: PixelsPerInch must be positive"},
        Broken{"a negative design text height", Changed("Caption = \"Teste\"", "TextHeight = -13"),
               "teste.layout:2: TextHeight must be positive"}),
    CaseName());

TEST(LayoutReader, RejectsALayoutThatLeavesAFieldUnset) {
    TTestForm form(Changed("    TBitBtn btBotao {\n        Left = 210\n        Top = 8\n"
                           "        Width = 75\n        Height = 25\n        Caption = \"&Botao\"\n"
                           "        OnClick = btBotaoClick\n    }\n",
                           ""));
    try {
        ReadLayout(form);
        FAIL();
    } catch (const ELayoutError& error) {
        EXPECT_EQ(error.Message(),
                  "teste.layout:1: the layout never makes 'btBotao', a field of TTestForm");
    }
}

// A form whose one field is of a class that only stands for the controls
// derived from it.
class TBaseFieldForm : public TForm {
public:
    // The field and the layout name the same class, so the check of field against class has
    // nothing to object to and the error must come from making the control.
    TWinControl* wcAlgum = nullptr;

protected:
    void Publish(TPublisher& published) override {
        published.Layout("TBaseFieldForm", "base.layout",
                         "TBaseFieldForm Base {\n    TWinControl wcAlgum {\n    }\n}\n");
        published.Field("wcAlgum", wcAlgum);
    }
};

TEST(LayoutReader, RejectsAFieldsClassThatNoLayoutCanMake) {
    TBaseFieldForm form;
    try {
        ReadLayout(form);
        FAIL() << "read without error";
    } catch (const ELayoutError& error) {
        EXPECT_EQ(error.Message(), "base.layout:2: a layout cannot make a TWinControl");
    }
    EXPECT_EQ(form.wcAlgum, nullptr);
}

} // namespace
