// What a screen reader hears of the colour chooser, through Qt's
// accessibility interfaces.

#include "platform/dialogs/ColorChooser.h"

#include "platform/dialogs/LuminanceBar.h"
#include "platform/dialogs/NumberBox.h"
#include "platform/dialogs/Swatch.h"
#include "platform/dialogs/SwatchGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test gets its own chooser, since gtest builds a new fixture object per test, so a colour
// set in one cannot reach another.
class ChooserHeard : public testing::Test {
protected:
    void SetUp() override {
        // The chooser opens narrow, with its custom part hidden. The tests here give the focus to
        // the rainbow and the luminance bar, so it is widened before it is shown.
        chooser.Widen();
        chooser.show();
        // A fatal failure in SetUp keeps the test body from running, so no keys are sent to a
        // window that did not become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    }

    // Both the type and the object name must match for findChild to give a part. With the default
    // T the name alone decides, which lets the table below mix parts of different classes.
    // ASSERT_NE is not possible here, because gtest allows it only in functions returning void.
    template <typename T = QWidget> T* Part(const char* name) {
        T* part = chooser.findChild<T*>(QLatin1String(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    // Qt keeps the interface it hands out, so callers must not delete it.
    static QAccessibleInterface* Heard(QWidget* widget) {
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
        EXPECT_NE(heard, nullptr);
        return heard;
    }
    SwatchGrid* Basic() { return Part<SwatchGrid>("basicColors"); }
    SwatchGrid* Custom() { return Part<SwatchGrid>("customColors"); }

    ColorChooser chooser;
};

struct HeardPart {
    // The object name to look up, not the name a screen reader speaks; that one is the last field.
    const char* part;
    QAccessible::Role role;
    QString name;
};

TEST_F(ChooserHeard, EveryPartHasItsRoleAndName) {
    // Set before the loop because two of the expected names carry numbers from the colour: red has
    // hue 0 and saturation 240, and channels 255, 0 and 0.
    chooser.SetCurrentColor(RGB(255, 0, 0));
    const HeardPart parts[] = {
        {"basicColors", QAccessible::List, "Basic colors:"},
        {"customColors", QAccessible::List, "Custom colors:"},
        {"hueSaturation", QAccessible::Graphic, "Matiz 0, satura\u00e7\u00e3o 240"},
        {"luminanceBar", QAccessible::Slider, "Luminosidade"},
        {"currentColor", QAccessible::Graphic, "Vermelho 255, verde 0, azul 0"},
        {"hue", QAccessible::SpinBox, "Hue:"},
        {"ok", QAccessible::Button, "OK"},
    };
    for (const HeardPart& expected : parts) {
        QAccessibleInterface* heard = Heard(Part(expected.part));
        // Stops here on a missing interface, as the next lines call through the pointer.
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->role(), expected.role) << expected.part;
        EXPECT_EQ(heard->text(QAccessible::Name), expected.name) << expected.part;
    }
    EXPECT_EQ(Heard(&chooser)->role(), QAccessible::Dialog);
    EXPECT_EQ(Heard(&chooser)->text(QAccessible::Name), "Color");
}

TEST_F(ChooserHeard, TheRainbowsNameFollowsTheCross) {
    // Equal green and blue without red is hue 120, halfway round the 240 steps. Saturation is full
    // at 240, which leaves room for one step down in each direction used below.
    chooser.SetCurrentColor(RGB(0, 128, 128));
    QWidget* field = Part("hueSaturation");
    EXPECT_EQ(Heard(field)->text(QAccessible::Name), "Matiz 120, satura\u00e7\u00e3o 240");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Down);
    // Left took one from the hue and Down one from the saturation. The name is asked for afresh,
    // so it must be built from the cross's present place.
    EXPECT_EQ(Heard(field)->text(QAccessible::Name), "Matiz 119, satura\u00e7\u00e3o 239");
}

TEST_F(ChooserHeard, TheLuminanceBarIsASliderToReadAndSet) {
    chooser.SetCurrentColor(RGB(255, 0, 0));
    auto* bar = Part<LuminanceBar>("luminanceBar");
    // This one interface is kept for the whole test and read again after each change, so it must
    // report the bar's state at the time of the call, not a copy from when it was made.
    QAccessibleValueInterface* value = Heard(bar)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue(), 120);
    EXPECT_EQ(value->minimumValue(), 0);
    EXPECT_EQ(value->maximumValue(), 240);
    EXPECT_EQ(value->minimumStepSize(), 1);

    // Set by a screen reader, it moves the colour as the user's arrow does.
    value->setCurrentValue(60);
    EXPECT_EQ(bar->Luminance(), 60);
    EXPECT_EQ(Part<NumberBox>("luminance")->value(), 60);
    // Luminance 60 is a quarter of 240, which puts the strongest channel at half: 127.5, rounded
    // to 128.
    EXPECT_EQ(chooser.CurrentColor(), RGB(128, 0, 0));
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(value->currentValue(), 61);
    chooser.SetCurrentColor(clWhite);
    // White sits at the top of the scale, so a colour set from outside the bar must move its value
    // too.
    EXPECT_EQ(value->currentValue(), 240);
}

TEST_F(ChooserHeard, SwatchesAreSelectableItemsAndOnlyTheChosenOneIsSelected) {
    chooser.SetCurrentColor(RGB(255, 0, 0));
    // Gathers the descriptions of the selected swatches over both grids. Comparing the result with
    // a list of one entry therefore proves that this swatch is selected and that no other is, in
    // either grid.
    const auto selected = [this] {
        std::vector<QString> found;
        for (SwatchGrid* grid : {Basic(), Custom()}) {
            for (int i = 0; i < grid->Count(); ++i) {
                QAccessibleInterface* heard = Heard(grid->SwatchAt(i));
                EXPECT_EQ(heard->role(), QAccessible::ListItem);
                EXPECT_TRUE(heard->state().selectable);
                EXPECT_FALSE(heard->state().checkable);
                if (heard->state().selected) {
                    // The description tells the grid and the place counted from 1, so index 16 is
                    // reported as 17.
                    found.push_back(heard->text(QAccessible::Description));
                }
            }
        }
        return found;
    };
    EXPECT_EQ(selected(), std::vector<QString>{"Cor b\u00e1sica 17"});

    // A screen reader chooses a swatch through its action, as a click does.
    Swatch* custom = Custom()->SwatchAt(3);
    // The swatch pointer was taken before this call and is used after it: new custom colours must
    // recolour the existing swatches, not replace them.
    chooser.SetCustomColors([] {
        TCustomColors colors{};
        colors.fill(clWhite);
        colors[3] = RGB(1, 2, 3);
        return colors;
    }());
    QAccessibleActionInterface* actions = Heard(custom)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chooser.CurrentColor(), RGB(1, 2, 3));
    // Index 3 is place 4. The basic swatch for red must have lost its selection, or the list would
    // hold two entries.
    EXPECT_EQ(selected(), std::vector<QString>{"Cor personalizada 4"});
}

// The sample is a Swatch like those in the grids, but it only shows a colour. It must therefore
// differ from them in role, in not being selectable and in offering no action.
TEST_F(ChooserHeard, TheCurrentColourSampleIsAPictureNotAButton) {
    chooser.SetCurrentColor(RGB(10, 20, 30));
    QAccessibleInterface* sample = Heard(Part("currentColor"));
    EXPECT_EQ(sample->role(), QAccessible::Graphic);
    EXPECT_EQ(sample->text(QAccessible::Name), "Vermelho 10, verde 20, azul 30");
    EXPECT_EQ(sample->text(QAccessible::Description), "Cor atual");
    EXPECT_FALSE(sample->state().selectable);
    // The interface itself has to exist for the next line to ask it; what must be empty is its
    // list of actions.
    ASSERT_NE(sample->actionInterface(), nullptr);
    EXPECT_TRUE(sample->actionInterface()->actionNames().isEmpty());
}

} // namespace
