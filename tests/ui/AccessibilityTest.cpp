// What a screen reader hears of the main window and what it can do there,
// through Qt's accessibility interfaces.

#include "tests/ui/MainWindow.h"

#include <QAccessible>

#include <functional>
#include <string>

namespace {

// A missing interface is recorded as a failure but still returned as null, since EXPECT_NE does
// not end the test.
QAccessibleInterface* Heard(QWidget* widget) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(heard, nullptr);
    return heard;
}

struct HeardControl {
    const char* what;
    // Looks the widget up from the form when the row is checked, so a row holds no pointer into a
    // window.
    std::function<QWidget*(TForm1&)> widget;
    QAccessible::Role role;
    QString name;
};

class Accessibility : public MainWindow {};

TEST_F(Accessibility, EveryControlHasItsRoleAndName) {
    // Makes the lookup for one radio button; the index is copied into the inner function, which
    // outlives this call.
    const auto item = [](int index) {
        return [index](TForm1& f) { return f.rgTiposFiguras->Button(index); };
    };
    // An edit field is expected to be heard under the text of its label, such as Topo: for edTopo,
    // and a button under its caption. The two panels have no name, and the empty string here
    // checks just that.
    const HeardControl controls[] = {
        {"window", [](TForm1& f) { return f.Widget(); }, QAccessible::Window, "Form1"},
        {"rgTiposFiguras", [](TForm1& f) { return f.rgTiposFiguras->Widget(); },
         QAccessible::Grouping, "Figura"},
        {"Circulo", item(0), QAccessible::RadioButton, "Circulo"},
        {"Quadrado", item(1), QAccessible::RadioButton, "Quadrado"},
        {"Retangulo", item(2), QAccessible::RadioButton, QString::fromUtf8("Ret\xC3\xA2ngulo")},
        {"Triangulo", item(3), QAccessible::RadioButton, QString::fromUtf8("Tri\xC3\xA2ngulo")},
        {"btDesenhar", [](TForm1& f) { return f.btDesenhar->Widget(); }, QAccessible::Button,
         "Desenhar"},
        {"btColorir", [](TForm1& f) { return f.btColorir->Widget(); }, QAccessible::Button,
         "Colorir"},
        {"pnFigura", [](TForm1& f) { return f.pnFigura->Widget(); }, QAccessible::Pane, ""},
        {"lbTopo", [](TForm1& f) { return f.lbTopo->Widget(); }, QAccessible::StaticText, "Topo:"},
        {"edTopo", [](TForm1& f) { return f.edTopo->Widget(); }, QAccessible::EditableText,
         "Topo:"},
        {"edAltura", [](TForm1& f) { return f.edAltura->Widget(); }, QAccessible::EditableText,
         "Altura:"},
        {"pnImagem", [](TForm1& f) { return f.pnImagem->Widget(); }, QAccessible::Pane, ""},
        {"Imagem", [](TForm1& f) { return f.Imagem->Widget(); }, QAccessible::Graphic, "Imagem"},
    };
    for (const HeardControl& control : controls) {
        QAccessibleInterface* heard = Heard(control.widget(*form));
        // Stops the test at a control without an interface, which the next lines would
        // dereference. The other checks go on, so one run reports each wrong role or name, and the
        // control it belongs to.
        ASSERT_NE(heard, nullptr) << control.what;
        EXPECT_EQ(heard->role(), control.role) << control.what;
        EXPECT_EQ(heard->text(QAccessible::Name), control.name) << control.what;
    }
}

// Tab from the window as it opens reaches the first kind, heard as focused
// and not chosen; Space chooses it.
TEST_F(Accessibility, TheItemTabReachesFirstIsFocusedAndNotChecked) {
    // Focused as it opens: the client area, no window. A screen reader left on
    // the window takes the control the first key reaches as known already.
    EXPECT_FALSE(Heard(form->Widget())->state().focused);
    EXPECT_TRUE(Heard(form->ClientWidget())->state().focused);

    // Keys go to whatever widget has the focus at that moment, as they would from a keyboard. The
    // Space further down therefore lands on the button this Tab reached, and the test would notice
    // a Tab that went elsewhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The state is a copy taken now. It does not follow later changes, which is why the same
    // button is asked again after Space.
    const QAccessible::State first = Heard(form->rgTiposFiguras->Button(Kind::Circulo))->state();
    EXPECT_TRUE(first.focused);
    EXPECT_TRUE(first.focusable);
    EXPECT_TRUE(first.checkable);
    // Focus alone must not choose a kind; the button is checked only after the Space below.
    EXPECT_FALSE(first.checked);
    EXPECT_FALSE(Heard(form->rgTiposFiguras->Button(Kind::Quadrado))->state().focused);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const QAccessible::State chosen = Heard(form->rgTiposFiguras->Button(Kind::Circulo))->state();
    EXPECT_TRUE(chosen.focused);
    EXPECT_TRUE(chosen.checked);
}

// A screen reader user may also choose through the item's action.
TEST_F(Accessibility, TheRadioItemsActionChoosesTheKind) {
    QAccessibleActionInterface* actions =
        Heard(form->rgTiposFiguras->Button(Kind::Circulo))->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    // The action has to do all that a click does: the index moves, the entry panel appears and the
    // third caption turns to the circle's.
    EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), Kind::Circulo);
    EXPECT_TRUE(form->pnFigura->Widget()->isVisible());
    EXPECT_EQ(form->lbLargura->Caption(), "&Raio:");

    // A second action moves the choice from one item to another, with the first one already
    // chosen.
    Heard(form->rgTiposFiguras->Button(Kind::Retangulo))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), Kind::Retangulo);
    // Chosen so, the rectangle draws as a clicked one does.
    Fill("10", "20", "30", "40");
    Draw();
    ASSERT_NE(form->Imagem->Picture(), nullptr);
    // Pixel takes x before y while Fill takes the top before the left, so the entries 10 and 20
    // put the rectangle's upper left corner at (20, 10).
    EXPECT_EQ(form->Imagem->Picture()->Pixel(20, 10), clBlack);
}

// One row of the picture's own table of descriptions, through the window.
TEST_F(Accessibility, ThePictureTellsWhatHasBeenDrawn) {
    const auto description = [this] {
        return Heard(form->Imagem->Widget())->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(description(), "Nenhum desenho na imagem");

    Choose(Kind::Retangulo);
    Fill("10", "20", "30", "40");
    Draw();
    const std::string one = "Ret\xC3\xA2ngulo desenhado em esquerda 20, topo 10, largura 30, "
                            "altura 40, cor preta; 1 desenho na imagem";
    EXPECT_EQ(description(), one);

    // A rejected number draws nothing and changes nothing.
    Fill("1", "2", "3a", "4");
    Draw();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(description(), one);
}

} // namespace
