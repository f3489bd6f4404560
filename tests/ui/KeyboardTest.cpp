/*
 * Plays key presses into the shown main window and checks where the focus, the choice, the
 * captions and the picture end up. Key() sends a press to whatever has the focus at that moment,
 * so a run of calls follows the focus as it moves, and FocusName() turns the result into text that
 * the tables can state. Rows of Route, Cycle and Accelerator feed the parameterised tests; single
 * cases stand as tests of their own. The base fixture answers error boxes and the colour dialog as
 * they open, so a key that opens one still returns.
 */
#include "tests/ui/MainWindow.h"

#include "support/CaseName.h"

#include <QAccessible>
#include <QKeySequence>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

class Keyboard : public MainWindow {
public:
    static QWidget* Focused() { return QApplication::focusWidget(); }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The window opens with nothing focused, so a press made then goes to the window itself.
        QWidget* target = Focused() != nullptr ? Focused() : form->Widget();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        // A modal box or dialog hands the focus back once its window is gone.
        QApplication::processEvents();
    }

    // The focused control by name, "" for none: nothing, or the client area.
    std::string FocusName() const {
        const QWidget* focused = Focused();
        // Focus on the client area counts as none, since no control the user could operate has it.
        if (focused == nullptr || focused == form->ClientWidget()) {
            return "";
        }
        // The items are buttons inside one component, so they are named by index, "item 0" to
        // "item 3", before the components are searched.
        for (int i = 0; i < 4; ++i) {
            if (focused == form->rgTiposFiguras->Button(i)) {
                return "item " + std::to_string(i);
            }
        }
        for (const auto& component : form->Components()) {
            // Components that are not controls have no widget; the cast gives nullptr for them and
            // they are skipped.
            auto* control = dynamic_cast<TControl*>(component.get());
            if (control != nullptr && control->Widget() == focused) {
                return control->Name();
            }
        }
        // Differs from "" so that a failure tells focus on an unexpected widget from no focus at
        // all.
        return "something else";
    }
};

// The default modifier lets a row write a plain key as {Qt::Key_Tab}. Shift+Tab is written as
// Key_Backtab with Shift, the form in which Qt delivers it.
struct Press {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct Route {
    const char* what;
    std::vector<Press> keys; // from the window as it opens
    std::string focused;     // afterwards
    int chosen;              // the group's ItemIndex
    std::string largura;     // lbLargura's caption, as the choice's handler sets it
    std::string afterTab;    // focused after one more Tab
    // GoogleTest finds this by argument lookup and names the row in its messages instead of
    // dumping its bytes.
    friend void PrintTo(const Route& r, std::ostream* os) { *os << r.what; }
};

class KeyboardRoutes : public Keyboard, public testing::WithParamInterface<Route> {};

// The window opens with no control focused; Tab either way reaches the
// group's first item without choosing it, and Space or an arrow chooses as a
// click does.
TEST_P(KeyboardRoutes, FromTheStart) {
    const Route& route = GetParam();
    // The routes are counted from an unfocused window, so a focus left elsewhere would make the
    // rest meaningless.
    ASSERT_EQ(FocusName(), "");
    for (const Press& press : route.keys) {
        Key(press.key, press.modifiers);
    }
    EXPECT_EQ(FocusName(), route.focused);
    EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), route.chosen);
    // The panel and the button appear with the first choice, so a negative index must go with both
    // being hidden.
    EXPECT_EQ(form->pnFigura->Widget()->isVisible(), route.chosen >= 0);
    EXPECT_EQ(form->btDesenhar->Widget()->isVisible(), route.chosen >= 0);
    EXPECT_EQ(form->lbLargura->Caption(), route.largura);
    // Choosing a kind, by whatever route, must not draw.
    EXPECT_EQ(form->Imagem->Picture(), nullptr);
    // Tells the two states apart: without a choice the group is the one visible stop and Tab comes
    // back to item 0, with a choice it moves on to btDesenhar.
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), route.afterTab);
}

// Down from the focused but unchosen item 0 chooses item 1 directly, while Right, or Up with
// nothing above, leaves the group unchosen. In "tab_down_down" the caption is the same as at the
// start, so there the index is what proves the choice.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyboardRoutes,
    testing::Values(
        Route{"nothing", {}, "", -1, "&Largura:", "item 0"},
        Route{"tab", {{Qt::Key_Tab}}, "item 0", -1, "&Largura:", "item 0"},
        Route{"shift_tab",
              {{Qt::Key_Backtab, Qt::ShiftModifier}},
              "item 0",
              -1,
              "&Largura:",
              "item 0"},
        Route{"arrows_before_tab",
              {{Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Right}, {Qt::Key_Space}},
              "",
              -1,
              "&Largura:",
              "item 0"},
        Route{"tab_space", {{Qt::Key_Tab}, {Qt::Key_Space}}, "item 0", 0, "&Raio:", "btDesenhar"},
        Route{"tab_down", {{Qt::Key_Tab}, {Qt::Key_Down}}, "item 1", 1, "&Lado:", "btDesenhar"},
        Route{"tab_down_down",
              {{Qt::Key_Tab}, {Qt::Key_Down}, {Qt::Key_Down}},
              "item 2",
              2,
              "&Largura:",
              "btDesenhar"},
        Route{"shift_tab_right",
              {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Right}},
              "item 0",
              -1,
              "&Largura:",
              "item 0"},
        Route{"tab_up_at_the_top",
              {{Qt::Key_Tab}, {Qt::Key_Up}},
              "item 0",
              -1,
              "&Largura:",
              "item 0"}),
    CaseName());

// D and C belong to the two buttons, T and L to labels in the panel, and all of these are hidden
// until a kind is chosen. Each letter is tried with Alt and alone, because outside a text box the
// bare letter works as an accelerator too. A dialog would betray C, a picture D, and a moved focus
// the others.
TEST_F(Keyboard, AcceleratorsOfHiddenControlsDoNothingAtStart) {
    for (int key : {int(Qt::Key_D), int(Qt::Key_C), int(Qt::Key_T), int(Qt::Key_L)}) {
        Key(key, Qt::AltModifier);
        Key(key);
    }
    EXPECT_EQ(FocusName(), "");
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(form->Imagem->Picture(), nullptr);
}

struct Cycle {
    const char* what;
    Kind kind;
    std::vector<std::string> stops; // after the chosen item, Tab by Tab, until it comes round
    friend void PrintTo(const Cycle& c, std::ostream* os) { *os << "kind " << c.kind; }
};

// The order is the Tab order, so moving an entry changes what the test demands.
const std::vector<std::string> kEveryBox = {"btDesenhar", "btColorir", "edTopo",
                                            "edEsquerda", "edLargura", "edAltura"};
// The circle and the square hide edAltura, and Tab goes from edLargura straight back to the chosen
// item.
const std::vector<std::string> kNoHeight = {"btDesenhar", "btColorir", "edTopo", "edEsquerda",
                                            "edLargura"};

const Cycle kCycles[] = {
    {"rectangle", Kind::Retangulo, kEveryBox},
    {"triangle", Kind::Triangulo, kEveryBox},
    {"circle", Kind::Circulo, kNoHeight},
    {"square", Kind::Quadrado, kNoHeight},
};

class TabCycles : public Keyboard, public testing::WithParamInterface<Cycle> {};

TEST_P(TabCycles, GoRoundTheVisibleStopsBothWays) {
    const Cycle& cycle = GetParam();
    Choose(cycle.kind);
    // A kind's value is its index in the group, so this is the text FocusName() gives for the
    // chosen item.
    const std::string item = "item " + std::to_string(cycle.kind);
    // The item stands at both ends to close the circle: for the rectangle 1 + 6 + 1 = 8 names,
    // thus 7 presses of Tab.
    std::vector<std::string> forwards = {item};
    forwards.insert(forwards.end(), cycle.stops.begin(), cycle.stops.end());
    forwards.push_back(item);
    ASSERT_EQ(FocusName(), forwards.front());
    for (std::size_t i = 1; i < forwards.size(); ++i) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), forwards[i]) << "Tab " << i;
    }
    // Starts on the closing item, where the forward walk ended, and reads the same list downwards.
    // For the rectangle the first press must reach edAltura. The index is unsigned, so the loop
    // stops at 0 instead of counting below it.
    for (std::size_t i = forwards.size() - 1; i > 0; --i) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName(), forwards[i - 1]) << "Shift+Tab back to " << i - 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TabCycles, testing::ValuesIn(kCycles), CaseName());

// A screen reader's action on an item leaves the focus and the Tab order
// where a click on it does.
TEST_F(Keyboard, AnItemChosenByItsActionHasTheFocusAsAfterAClick) {
    // No mouse or key event is involved and nothing was focused before, so the focus has to come
    // from the choice itself.
    QAccessible::queryAccessibleInterface(form->rgTiposFiguras->Button(Kind::Retangulo))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(FocusName(), "item 2");
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "btDesenhar");
}

TEST_F(Keyboard, ArrowsMoveTheChoiceOnceAnItemIsChosen) {
    Choose(Kind::Quadrado);
    Key(Qt::Key_Down);
    EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), Kind::Retangulo);
    EXPECT_EQ(FocusName(), "item 2");
    // The rectangle chosen by the keyboard draws, the focus staying on its item.
    Fill("10", "20", "30", "40");
    // click() presses the button without focusing it, unlike a mouse click, and Fill() sends its
    // keys straight to the boxes. The Down that follows therefore still reaches the radio item.
    qobject_cast<QPushButton*>(form->btDesenhar->Widget())->click();
    ASSERT_NE(form->Imagem->Picture(), nullptr);
    EXPECT_EQ(form->Imagem->Picture()->Pixel(20, 10), clBlack);
    Key(Qt::Key_Down);
    EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), Kind::Triangulo);
    EXPECT_EQ(form->lbLargura->Caption(), "&Base:");
    // From item 3 three presses pass items 2 and 1 and end on item 0.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), Kind::Circulo);
    EXPECT_EQ(form->lbLargura->Caption(), "&Raio:");
    // Only the chosen item is a stop.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    // Back and forth across the group's edge must return to item 0; were the other items stops
    // too, Shift+Tab and Tab could land on one of them.
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "item 0");
}

struct Accelerator {
    const char* what;
    Kind kind;
    const char* from;    // control focused first: "" for the chosen item
    const char* keys;    // as a key sequence writes them: "Alt+T"
    std::string focused; // afterwards; a button's letter presses it too
    std::string typed;   // text of edTopo afterwards
    friend void PrintTo(const Accelerator& a, std::ostream* os) { *os << a.what; }
};

// A bare letter acts as an accelerator on a radio item or a button but is text in a box, where it
// arrives in lower case because no Shift is held: "10" becomes "10d". The letters also follow the
// captions, so R reaches edLargura for the circle and B for the triangle.
const Accelerator kAccelerators[] = {
    {"alt and a label's letter", Kind::Retangulo, "", "Alt+T", "edTopo", "10"},
    {"a label's letter alone on a radio item", Kind::Retangulo, "", "E", "edEsquerda", "10"},
    {"alt and a button's letter", Kind::Retangulo, "", "Alt+D", "btDesenhar", "10"},
    {"a button's letter alone on a button", Kind::Retangulo, "btColorir", "D", "btDesenhar", "10"},
    {"the colour button's letter", Kind::Retangulo, "btDesenhar", "C", "btColorir", "10"},
    {"a letter alone in a box is typed", Kind::Retangulo, "edTopo", "D", "edTopo", "10d"},
    {"alt in a box is still an accelerator", Kind::Retangulo, "edTopo", "Alt+A", "edAltura", "10"},
    {"the letter follows the caption", Kind::Circulo, "", "Alt+R", "edLargura", "10"},
    {"the old letter is gone", Kind::Circulo, "", "Alt+L", "item 0", "10"},
    {"a hidden label's letter", Kind::Circulo, "", "Alt+A", "item 0", "10"},
    {"the square's letter", Kind::Quadrado, "btDesenhar", "L", "edLargura", "10"},
    {"the triangle's letter", Kind::Triangulo, "", "Alt+B", "edLargura", "10"},
};

class Accelerators : public Keyboard, public testing::WithParamInterface<Accelerator> {};

TEST_P(Accelerators, ReachTheirControls) {
    const Accelerator& a = GetParam();
    Choose(a.kind);
    // Complete values let the rows that press btDesenhar produce a picture.
    form->edTopo->SetText("10");
    form->edEsquerda->SetText("20");
    form->edLargura->SetText("30");
    form->edAltura->SetText("40");
    // With no name given, the focus stays on the item that Choose() clicked.
    if (*a.from != '\0') {
        for (const auto& component : form->Components()) {
            if (component->Name() == a.from) {
                // The mouse reason leaves the text unselected. Entered as by Tab, the box would
                // have "10" selected and a typed D would replace it.
                static_cast<TControl*>(component.get())->Widget()->setFocus(Qt::MouseFocusReason);
            }
        }
    }
    const QKeyCombination key = QKeySequence(QString::fromLatin1(a.keys))[0];
    // Text that Qt cannot read as a key gives Key_unknown, so a mistyped row stops here instead of
    // passing as a key that does nothing.
    ASSERT_NE(key.key(), Qt::Key_unknown) << a.keys;
    Key(key.key(), key.keyboardModifiers());
    EXPECT_EQ(FocusName(), a.focused);
    // Reaching a button by its letter must also press it: D leaves a picture, C opens the dialog,
    // which is cancelled since no answer is set. The other rows must cause neither.
    EXPECT_EQ(form->Imagem->Picture() != nullptr, a.focused == "btDesenhar");
    EXPECT_EQ(dialogsShown, a.focused == "btColorir" ? 1 : 0);
    EXPECT_EQ(form->edTopo->Text(), a.typed);
}

INSTANTIATE_TEST_SUITE_P(Table, Accelerators, testing::ValuesIn(kAccelerators), CaseName());

TEST_F(Keyboard, EnteringABoxByKeyboardSelectsItsText) {
    Choose(Kind::Retangulo);
    form->edTopo->SetText("123");
    form->edEsquerda->SetText("456");
    // Three stops from the chosen item: btDesenhar, btColorir, edTopo. Alt+E and Shift+Tab then
    // cover the other two ways in by keyboard.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "edTopo");
    EXPECT_EQ(form->edTopo->LineEdit().selectedText(), "123");
    Key(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(form->edEsquerda->LineEdit().selectedText(), "456");
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->edTopo->LineEdit().selectedText(), "123");
}

TEST_F(Keyboard, ClickingIntoABoxSelectsNothing) {
    Choose(Kind::Retangulo);
    form->edTopo->SetText("123");
    QTest::mouseClick(form->edTopo->Widget(), Qt::LeftButton);
    EXPECT_EQ(FocusName(), "edTopo");
    EXPECT_EQ(form->edTopo->LineEdit().selectedText(), "");
}

// The window has no default button: both Enter keys and Escape, pressed in a box with complete
// values, neither draw nor change the text.
TEST_F(Keyboard, EnterPressesOnlyTheFocusedButton) {
    Choose(Kind::Retangulo);
    Fill("10", "20", "30", "40");
    form->edTopo->Widget()->setFocus();
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    Key(Qt::Key_Escape);
    EXPECT_EQ(form->Imagem->Picture(), nullptr);
    EXPECT_EQ(form->edTopo->Text(), "10");

    form->btDesenhar->Widget()->setFocus();
    Key(Qt::Key_Return);
    EXPECT_NE(form->Imagem->Picture(), nullptr);
    EXPECT_EQ(FocusName(), "btDesenhar");
}

TEST_F(Keyboard, SpaceOnTheColourButtonOpensTheDialog) {
    Choose(Kind::Retangulo);
    form->btColorir->Widget()->setFocus();
    // Set before the key, because the dialog is opened and answered while Key() is still running.
    answer = clRed;
    Key(Qt::Key_Space);
    EXPECT_EQ(dialogsShown, 1);
    Fill("10", "20", "30", "40");
    Draw();
    ASSERT_NE(form->Imagem->Picture(), nullptr);
    // One pixel in from the corner at (20, 10), so inside the outline, where the chosen colour
    // fills.
    EXPECT_EQ(form->Imagem->Picture()->Pixel(21, 11), clRed);
}

TEST_F(Keyboard, TheTypicalDrawingNeedsOnlyOneClick) {
    Choose(Kind::Retangulo);
    Key(Qt::Key_T, Qt::AltModifier);
    // Focused() is asked again before each number, since the key before it has moved the focus to
    // the next box.
    QTest::keyClicks(Focused(), "10");
    Key(Qt::Key_Tab);
    QTest::keyClicks(Focused(), "20");
    Key(Qt::Key_Tab);
    QTest::keyClicks(Focused(), "30");
    Key(Qt::Key_Tab);
    QTest::keyClicks(Focused(), "40");
    Key(Qt::Key_D, Qt::AltModifier);
    ASSERT_NE(form->Imagem->Picture(), nullptr);
    EXPECT_EQ(form->Imagem->Picture()->Pixel(20, 10), clBlack);
    EXPECT_EQ(form->Imagem->Picture()->Pixel(19, 10), clWhite);
    // The last pixel inside: 20 + 30 - 1 = 49 across and 10 + 40 - 1 = 49 down. The neighbours at
    // (19, 10) and (50, 50) must stay white.
    EXPECT_EQ(form->Imagem->Picture()->Pixel(49, 49), clBlack);
    EXPECT_EQ(form->Imagem->Picture()->Pixel(50, 50), clWhite);
}

// A screen reader chooses an item by its action, which leaves the focus where
// it is: in the box that the new kind hides.
TEST_F(Keyboard, AHiddenControlLosesTheFocus) {
    Choose(Kind::Retangulo);
    form->edAltura->SetText("40");
    Key(Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(FocusName(), "edAltura");
    QAccessible::queryAccessibleInterface(form->rgTiposFiguras->Button(Kind::Circulo))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_EQ(form->rgTiposFiguras->ItemIndex(), Kind::Circulo);
    ASSERT_FALSE(form->edAltura->Widget()->isVisible());
    EXPECT_NE(FocusName(), "edAltura");
    EXPECT_TRUE(Focused() != nullptr && Focused()->isVisible()) << FocusName();
    // What is typed next goes where the user can see it.
    Key(Qt::Key_7);
    // Alt+A selected the box's text, so a 7 still reaching the hidden box would have turned "40"
    // into "7".
    EXPECT_EQ(form->edAltura->Text(), "40");
}

} // namespace
