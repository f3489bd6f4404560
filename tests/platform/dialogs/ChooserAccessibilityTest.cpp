// What a screen reader hears of the colour chooser, through Qt's
// accessibility interfaces.

#include "platform/dialogs/ColorChooser.h"

#include "platform/dialogs/LuminanceBar.h"
#include "platform/dialogs/NumberBox.h"
#include "platform/dialogs/Swatch.h"
#include "platform/dialogs/SwatchGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// In English where the language is not what is tested.
class ChooserHeard : public testing::Test {
protected:
    // The default argument serves the TEST_F tests, whose fixture is built without arguments;
    // ChooserHeardIn passes the language of its case. The texts are handed over with construction,
    // so the language has to be known here and can't wait for SetUp.
    explicit ChooserHeard(TLanguage language = TLanguage::English)
        : chooser(nullptr, QFont(), ChooserTexts::For(language)) {}

    // Widened before it is shown, because the rainbow, the luminance bar and the number boxes
    // belong to the wide form and the tests give them the focus. Key presses need an active
    // window; when it doesn't become active, the fatal failure here keeps the test body from
    // running.
    void SetUp() override {
        chooser.Widen();
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    }

    // Looks a part up by object name and type together, so a part of another class counts as
    // missing. ASSERT can't be used in a function that returns a value, so a missing part is
    // recorded as a failure and null is handed back.
    template <typename T = QWidget> T* Part(const char* name) {
        T* part = chooser.findChild<T*>(QLatin1String(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    // The interface belongs to Qt's accessibility cache and goes with its widget: callers must not
    // delete it, and may keep the pointer while the dialog lives.
    static QAccessibleInterface* Heard(QWidget* widget) {
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
        EXPECT_NE(heard, nullptr);
        return heard;
    }
    SwatchGrid* Basic() { return Part<SwatchGrid>("basicColors"); }
    SwatchGrid* Custom() { return Part<SwatchGrid>("customColors"); }

    // Built anew for each test, as the fixture is, so no colour, choice or custom slot carries
    // over from one test to the next.
    ColorChooser chooser;
};

// What one part must answer: its object name for the lookup, then the role and name expected from
// its accessibility interface.
struct HeardPart {
    const char* part;
    QAccessible::Role role;
    QString name;
};

// Every part in one language, and every caption without its "&".
struct LanguageCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char* name;
    TLanguage language;
    QString title;
    std::vector<HeardPart> parts;
    // The description of the basic swatch at index 16; descriptions count from 1, indices from 0.
    QString basicSeventeen;
};

// Takes WithParamInterface and not TestWithParam, because ChooserHeard already brings
// testing::Test and a second copy of that base would be ambiguous.
class ChooserHeardIn : public ChooserHeard, public testing::WithParamInterface<LanguageCase> {
protected:
    // GetParam() is static and gtest sets the parameter before it builds the fixture, so it can be
    // read here, before the parameter base is constructed.
    ChooserHeardIn() : ChooserHeard(GetParam().language) {}
};

TEST_P(ChooserHeardIn, EveryPartWithItsRoleAndName) {
    // Red settles the two names that follow the colour: hue 0 and saturation 240 for the rainbow,
    // and the colour's own name for the sample. The table's expectations hold for this colour
    // only.
    chooser.SetCurrentColor(RGB(255, 0, 0));
    for (const HeardPart& expected : GetParam().parts) {
        QAccessibleInterface* heard = Heard(Part(expected.part));
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->role(), expected.role) << expected.part;
        EXPECT_EQ(heard->text(QAccessible::Name), expected.name) << expected.part;
    }
    EXPECT_EQ(Heard(&chooser)->role(), QAccessible::Dialog);
    EXPECT_EQ(Heard(&chooser)->text(QAccessible::Name), GetParam().title);
    EXPECT_EQ(chooser.windowTitle(), GetParam().title);
    EXPECT_EQ(Heard(Basic()->SwatchAt(16))->text(QAccessible::Description),
              GetParam().basicSeventeen);
    // Every caption is heard without its "&", by name and as text alike.
    const QList<QLabel*> captions = chooser.findChildren<QLabel*>();
    // Without a lower bound the loop below would pass even if no caption were found.
    ASSERT_GE(captions.size(), 8);
    for (QLabel* caption : captions) {
        QAccessibleInterface* heard = Heard(caption);
        EXPECT_FALSE(heard->text(QAccessible::Name).contains(u'&'))
            << heard->text(QAccessible::Name).toStdString();
        // An interface need not offer text; where it does, the whole text is read, from 0 to its
        // character count.
        if (QAccessibleTextInterface* text = heard->textInterface()) {
            EXPECT_FALSE(text->text(0, text->characterCount()).contains(u'&'));
        }
    }
    // Each button tells the key that presses it, and only that.
    for (const auto& [button, key] : {std::pair{"ok", "Enter"}, std::pair{"cancel", "Esc"}}) {
        QAccessibleActionInterface* actions = Heard(Part(button))->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{key})
            << button;
    }
}

// Both cases list the same nine parts, so a text left untranslated shows up. Names keep the
// caption's colon and lose only the "&". Accented letters are written as escapes, and QString
// reads such narrow literals as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Languages, ChooserHeardIn,
    testing::Values(LanguageCase{"English",
                                 TLanguage::English,
                                 "Color",
                                 {{"basicColors", QAccessible::List, "Basic colors:"},
                                  {"customColors", QAccessible::List, "Custom colors:"},
                                  {"hueSaturation", QAccessible::Graphic, "Hue 0, saturation 240"},
                                  {"luminanceBar", QAccessible::Slider, "Luminance"},
                                  {"currentColor", QAccessible::Graphic, "Red"},
                                  {"hue", QAccessible::SpinBox, "Hue:"},
                                  {"blue", QAccessible::SpinBox, "Blue:"},
                                  {"ok", QAccessible::Button, "OK"},
                                  {"cancel", QAccessible::Button, "Cancel"}},
                                 "Basic color 17"},
                    LanguageCase{"Portuguese",
                                 TLanguage::Portuguese,
                                 "Cor",
                                 {{"basicColors", QAccessible::List, "Cores b\u00e1sicas:"},
                                  {"customColors", QAccessible::List, "Cores personalizadas:"},
                                  {"hueSaturation", QAccessible::Graphic,
                                   "Matiz 0, satura\u00e7\u00e3o 240"},
                                  {"luminanceBar", QAccessible::Slider, "Luminosidade"},
                                  {"currentColor", QAccessible::Graphic, "Vermelha"},
                                  {"hue", QAccessible::SpinBox, "Matiz:"},
                                  {"blue", QAccessible::SpinBox, "Azul:"},
                                  {"ok", QAccessible::Button, "OK"},
                                  {"cancel", QAccessible::Button, "Cancelar"}},
                                 "Cor b\u00e1sica 17"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// Colours are named as the drawing's announcement names them: by name where
// they have one, by their values otherwise.
TEST(ChooserColourNames, ByNameElseByValues) {
    // No dialog is needed, as the texts alone make the name. 130, 0, 0 is a dark red without a
    // name, so it is told by its values. Portuguese has two words for red, "Vermelha" for the
    // colour and "Vermelho" for the channel, and the last row's 7 shows that blue is not mixed up
    // with green.
    const struct {
        TColor color;
        TLanguage language;
        const char* heard;
    } rows[] = {
        {RGB(255, 0, 0), TLanguage::English, "Red"},
        {RGB(0, 0, 128), TLanguage::English, "Navy"},
        {RGB(130, 0, 0), TLanguage::English, "Red 130, green 0, blue 0"},
        {RGB(255, 0, 0), TLanguage::Portuguese, "Vermelha"},
        {RGB(0, 0, 128), TLanguage::Portuguese, "Azul-marinho"},
        {RGB(130, 0, 7), TLanguage::Portuguese, "Vermelho 130, verde 0, azul 7"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ChooserTexts::For(row.language).Color(row.color), QString::fromUtf8(row.heard));
    }
}

// 0, 128, 128 lies at hue 120 and full saturation, which leaves room for both keys: Left takes the
// hue from 120 to 119, Down the saturation from 240 to 239. The name is asked for again after the
// keys, so it must be made from the cross's present place.
TEST_F(ChooserHeard, TheRainbowsNameFollowsTheCross) {
    chooser.SetCurrentColor(RGB(0, 128, 128));
    QWidget* field = Part("hueSaturation");
    EXPECT_EQ(Heard(field)->text(QAccessible::Name), "Hue 120, saturation 240");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(Heard(field)->text(QAccessible::Name), "Hue 119, saturation 239");
}

TEST_F(ChooserHeard, TheLuminanceBarIsASliderToReadAndSet) {
    chooser.SetCurrentColor(RGB(255, 0, 0));
    auto* bar = Part<LuminanceBar>("luminanceBar");
    // The same value interface is read after every change below, so it must answer with the bar's
    // present state and not with what it held when it was fetched.
    QAccessibleValueInterface* value = Heard(bar)->valueInterface();
    ASSERT_NE(value, nullptr);
    // Pure red has its luminance in the middle of the scale, 120 of 240.
    EXPECT_EQ(value->currentValue(), 120);
    EXPECT_EQ(value->minimumValue(), 0);
    EXPECT_EQ(value->maximumValue(), 240);
    EXPECT_EQ(value->minimumStepSize(), 1);

    // Set by a screen reader, it moves the colour as the user's arrow does.
    value->setCurrentValue(60);
    // One change must reach the bar, the number box and the chooser's colour. At hue 0 and
    // saturation 240, halving the luminance from 120 to 60 turns 255, 0, 0 into 128, 0, 0.
    EXPECT_EQ(bar->Luminance(), 60);
    EXPECT_EQ(Part<NumberBox>("luminance")->value(), 60);
    EXPECT_EQ(chooser.CurrentColor(), RGB(128, 0, 0));
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(value->currentValue(), 61);
    chooser.SetCurrentColor(clWhite);
    // White is the top of the scale, so a colour set from outside moves the slider too.
    EXPECT_EQ(value->currentValue(), 240);
}

TEST_F(ChooserHeard, SwatchesAreSelectableItemsAndOnlyTheChosenOneIsSelected) {
    chooser.SetCurrentColor(RGB(255, 0, 0));
    // Walks both grids and gathers the descriptions of the selected swatches. Descriptions give
    // the place and so tell swatches apart; names would not, since several custom slots can hold
    // the same colour.
    const auto selected = [this] {
        std::vector<QString> found;
        for (SwatchGrid* grid : {Basic(), Custom()}) {
            for (int i = 0; i < grid->Count(); ++i) {
                QAccessibleInterface* heard = Heard(grid->SwatchAt(i));
                EXPECT_EQ(heard->role(), QAccessible::ListItem);
                // The choice is told as the selection of a list item, not as a check mark, though
                // the swatch itself keeps it as a checked state.
                EXPECT_TRUE(heard->state().selectable);
                EXPECT_FALSE(heard->state().checkable);
                if (heard->state().selected) {
                    found.push_back(heard->text(QAccessible::Description));
                }
            }
        }
        return found;
    };
    EXPECT_EQ(selected(), std::vector<QString>{"Basic color 17"});

    // A screen reader chooses a swatch through its action, as a click does.
    Swatch* custom = Custom()->SwatchAt(3);
    // The slots are filled with white first, since an empty initialiser would leave them at 0,
    // which is black. 1, 2, 3 is not among the basic colours, so when it becomes the current
    // colour it can only have come from this slot.
    chooser.SetCustomColors([] {
        TCustomColors colors{};
        colors.fill(clWhite);
        colors[3] = RGB(1, 2, 3);
        return colors;
    }());
    QAccessibleActionInterface* actions = Heard(custom)->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Asserted first, so that the press below is made only if the swatch offers it.
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chooser.CurrentColor(), RGB(1, 2, 3));
    // Index 3 is the fourth slot. The list has one entry, so choosing here must also have taken
    // the selection from basic colour 17: the two grids share one choice.
    EXPECT_EQ(selected(), std::vector<QString>{"Custom color 4"});
}

// A stop of its own, so that the colour typed into the boxes can be heard.
TEST_F(ChooserHeard, TheCurrentColourSampleIsAPictureToTabTo) {
    chooser.SetCurrentColor(RGB(10, 20, 30));
    QAccessibleInterface* sample = Heard(Part("currentColor"));
    EXPECT_EQ(sample->role(), QAccessible::Graphic);
    EXPECT_EQ(sample->text(QAccessible::Name), "Red 10, green 20, blue 30");
    EXPECT_EQ(sample->text(QAccessible::Description), "Current color");
    Part("luminanceBar")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Part("currentColor"));
    Part<NumberBox>("red")->setFocus();
    // The digits then replace the old 10 instead of joining it. Green and blue must stay at 20 and
    // 30.
    Part<NumberBox>("red")->selectAll();
    QTest::keyClicks(Part<NumberBox>("red"), "255");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(sample->text(QAccessible::Name), "Red 255, green 20, blue 30");
    // The sample only shows a colour and there is nothing to choose, so it must offer neither
    // selection nor a press. It may still have other actions, which is why the interface itself is
    // required to exist.
    EXPECT_FALSE(sample->state().selectable);
    ASSERT_NE(sample->actionInterface(), nullptr);
    EXPECT_FALSE(sample->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

} // namespace
