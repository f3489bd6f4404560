/*
 * Drives the colour chooser with simulated keys and clicks and checks that its parts stay in step:
 * a change made in a swatch grid, the rainbow, the luminance bar or a number box must show in the
 * others and in the current colour. Most tests run on a fixture that shows a new English dialog
 * and waits until it is active, because keys go to whichever widget has the focus. Parts are found
 * by object name, so renaming one in the dialog breaks the lookups here. Placement on the screen
 * is checked first as plain arithmetic and then on a real window, and the button widths are
 * measured at several font sizes.
 */
#include "platform/dialogs/ColorChooser.h"

#include "platform/dialogs/HueSaturationField.h"
#include "platform/dialogs/LuminanceBar.h"
#include "platform/dialogs/NumberBox.h"
#include "platform/dialogs/Swatch.h"
#include "platform/dialogs/SwatchGrid.h"

#include "tests/support/CaseName.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A chooser on the screen with the keyboard focus in it.
class Chooser : public testing::Test {
protected:
    // The dialog is left narrow, so a test that uses the rainbow, the bar or the boxes has to
    // widen it first. If the window doesn't become active, the failure here stops the test before
    // any key is sent.
    void SetUp() override {
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    }

    // A missing part is recorded as a failure and comes back as null, since ASSERT can't be used
    // where a value is returned.
    template <typename T> T* Part(const char* name) {
        T* part = chooser.findChild<T*>(QLatin1String(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    SwatchGrid* Basic() { return Part<SwatchGrid>("basicColors"); }
    SwatchGrid* Custom() { return Part<SwatchGrid>("customColors"); }
    NumberBox* Box(const char* name) { return Part<NumberBox>(name); }

    // Asks for the focus widget at each press, so a run of keys follows the focus as it moves.
    // Something must hold the focus when it is called.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Names the focus widget in a form that can be compared and printed. With no focus it gives
    // "(none)", so the comparison fails with a readable text.
    static std::string Focused() {
        const QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            return "(none)";
        }
        // A swatch is known by its grid and place.
        if (const auto* grid = qobject_cast<const SwatchGrid*>(focus->parentWidget())) {
            // The place is the last word of the description: "Basic color 17" gives
            // "basicColors[17]". It counts from 1, while SwatchAt counts from 0, so SwatchAt(0) is
            // "[1]". The cast relies on the focusable children of a grid being swatches.
            return grid->objectName().toStdString() + "[" +
                   static_cast<const Swatch*>(focus)->Description().section(' ', -1).toStdString() +
                   "]";
        }
        return focus->objectName().toStdString();
    }

    // A widget without an interface yields "(nothing)", which shows up as a failed comparison.
    static QString Heard(QWidget* widget, QAccessible::Text text) {
        const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
        return heard != nullptr ? heard->text(text) : QStringLiteral("(nothing)");
    }

    // Types into a number box as a user would, then leaves it with Tab.
    void Type(const char* box, const QString& text) {
        NumberBox* target = Box(box);
        target->setFocus();
        // With the old number selected, the typed text replaces it; otherwise "255" would be added
        // to the digits already there.
        target->selectAll();
        QTest::keyClicks(target, text);
        Key(Qt::Key_Tab);
    }

    // In English whatever the locale the tests run under; the languages are
    // ChooserHeard's.
    ColorChooser chooser{nullptr, QFont(), ChooserTexts::For(TLanguage::English)};
};

TEST_F(Chooser, OpensNarrowWithNothingChosenAndWhiteCustomSlots) {
    EXPECT_FALSE(chooser.Widened());
    EXPECT_TRUE(Part<QWidget>("customPart")->isHidden());
    EXPECT_EQ(chooser.windowTitle(), "Color");
    EXPECT_EQ(Basic()->Count(), 48);
    EXPECT_EQ(Custom()->Count(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Custom()->ColorAt(i), clWhite) << i;
    }
    // Black is also a basic colour, yet its swatch is not chosen at the start: the arrow key test
    // finds Selected() still at -1 in a new dialog.
    EXPECT_EQ(chooser.CurrentColor(), clBlack);
}

struct Preset {
    const char* what;
    TColor color;
    // Index in the basic grid, from 0; -1 when the colour is not in it.
    int selected;
};

class ChooserPreset : public Chooser, public testing::WithParamInterface<Preset> {};

TEST_P(ChooserPreset, SelectsTheBasicSwatchOfThatColourOnly) {
    chooser.SetCurrentColor(GetParam().color);
    // The mask drops the high byte: 0xFF0000FF becomes 0x0000FF, which is red, as the low byte
    // holds the red channel.
    EXPECT_EQ(chooser.CurrentColor(), GetParam().color & clWhite);
    EXPECT_EQ(Basic()->Selected(), GetParam().selected);
    // Every swatch is looked at, so an earlier choice left checked would be found. With -1
    // expected no index matches, and all must be unchecked.
    for (int i = 0; i < Basic()->Count(); ++i) {
        EXPECT_EQ(Basic()->SwatchAt(i)->isChecked(), i == GetParam().selected) << i;
    }
    // Holds for white too, though all the custom slots are white: a colour set from outside is
    // looked for among the basic colours only.
    EXPECT_EQ(Custom()->Selected(), -1);
}

// The grid has eight swatches to a row, so 16 opens the third row, 21 is the sixth in that row and
// 47 is the last of all.
INSTANTIATE_TEST_SUITE_P(Colours, ChooserPreset,
                         testing::Values(Preset{"red", clRed, 16}, Preset{"black", clBlack, 47},
                                         Preset{"white", clWhite, 7}, Preset{"blue", clBlue, 21},
                                         Preset{"no basic colour", RGB(1, 2, 3), -1},
                                         // Only the RGB part of a colour is ever used.
                                         Preset{"red with a high byte", 0xFF0000FF, 16}),
                         CaseName());

TEST_F(Chooser, ArrowKeysMoveTheChoiceThroughTheGridAndStopAtItsEnds) {
    // Tab first reaches the basic grid at its first swatch, without choosing it.
    EXPECT_EQ(Focused(), "basicColors[1]");
    EXPECT_EQ(Basic()->Selected(), -1);

    // Each step starts where the one before ended. Down adds 8, as from 1 to 9. Left from 8, the
    // start of a row, goes on to 7, the end of the row above. Up from 7 finds no row and stays,
    // and at 47 both Right and Down stay. The first Right moves from the focused but unchosen
    // swatch 0, so it chooses 1.
    const struct {
        Qt::Key key;
        int index;
    } steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 9},  {Qt::Key_Left, 8},   {Qt::Key_Left, 7},
                 {Qt::Key_Up, 7},    {Qt::Key_Down, 15}, {Qt::Key_Down, 23},  {Qt::Key_Down, 31},
                 {Qt::Key_Down, 39}, {Qt::Key_Down, 47}, {Qt::Key_Right, 47}, {Qt::Key_Down, 47}};
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(Basic()->Selected(), step.index);
        EXPECT_EQ(chooser.CurrentColor(), ColorChooser::BasicColors()[step.index]);
        // Choice and focus move together, otherwise the next key would start from the wrong
        // swatch.
        EXPECT_EQ(QApplication::focusWidget(), Basic()->SwatchAt(step.index));
    }
}

TEST_F(Chooser, TabReachesEveryPartInOrderAndWraps) {
    QTest::mouseClick(Part<QPushButton>("defineCustomColors"), Qt::LeftButton);
    ASSERT_TRUE(chooser.Widened());
    // Widening has moved the focus to the rainbow, so it is put back for the round to start at the
    // basic grid.
    Basic()->SwatchAt(0)->setFocus();
    // The chosen swatch is its grid's stop.
    Custom()->SetSelected(5);
    // Begins with the stop after the basic grid and ends back on it. Each grid is a single stop,
    // whatever its number of swatches; index 5 is read as "[6]". "defineCustomColors" is not in
    // the list because it is disabled once the dialog is wide.
    const std::vector<std::string> expected = {"customColors[6]",
                                               "ok",
                                               "cancel",
                                               "hueSaturation",
                                               "luminanceBar",
                                               "currentColor",
                                               "hue",
                                               "saturation",
                                               "luminance",
                                               "red",
                                               "green",
                                               "blue",
                                               "addToCustomColors",
                                               "basicColors[1]"};
    std::vector<std::string> got;
    for (size_t i = 0; i < expected.size(); ++i) {
        Key(Qt::Key_Tab);
        got.push_back(Focused());
    }
    // Compared as a whole, so a failure prints the full order and not just the first wrong stop.
    EXPECT_EQ(got, expected);
}

TEST_F(Chooser, DefineCustomColorsWidensOnceAndMovesTheFocusToTheRainbow) {
    auto* define = Part<QPushButton>("defineCustomColors");
    const int narrow = chooser.width();
    QTest::mouseClick(define, Qt::LeftButton);
    // Lets pending layout and resize events run before the new width is read.
    QApplication::processEvents();
    EXPECT_TRUE(chooser.Widened());
    // The margin of 100 pixels asks for a whole added part, not a small change in layout.
    EXPECT_GT(chooser.width(), narrow + 100);
    // Disabled after its first use, the button can't widen the dialog again.
    EXPECT_FALSE(define->isEnabled());
    EXPECT_EQ(Focused(), "hueSaturation");
}

struct Typed {
    const char* box;
    QString text;
    TColor color;
    // Given apart from the colour because they can't always be worked out from it. Luminance 240
    // makes white, yet the boxes keep hue 0 and saturation 240, while converting white itself
    // would give hue 160 and saturation 0.
    int hue, saturation, luminance;
};

// Found by gtest through the argument's type, so it has to stay in the same namespace as Typed. A
// failing case then prints the box and the text typed.
void PrintTo(const Typed& t, std::ostream* out) {
    *out << t.box << " <- \"" << t.text.toStdString() << "\"";
}

class ChooserBoxes : public Chooser, public testing::WithParamInterface<Typed> {};

// Starting from red, one box is typed into; the colour and the other boxes follow.
TEST_P(ChooserBoxes, FollowEachOtherAndHoldValuesInRange) {
    // The boxes have to be showing before one can take the focus and the keys.
    chooser.Widen();
    chooser.SetCurrentColor(clRed);
    Type(GetParam().box, GetParam().text);
    EXPECT_EQ(chooser.CurrentColor(), GetParam().color);
    EXPECT_EQ(Box("red")->value(), GetRValue(GetParam().color));
    EXPECT_EQ(Box("green")->value(), GetGValue(GetParam().color));
    EXPECT_EQ(Box("blue")->value(), GetBValue(GetParam().color));
    EXPECT_EQ(Box("hue")->value(), GetParam().hue);
    EXPECT_EQ(Box("saturation")->value(), GetParam().saturation);
    EXPECT_EQ(Box("luminance")->value(), GetParam().luminance);
    // The rainbow, the bar and the sample are asked directly as well as the boxes, so one that was
    // not told of the change is found.
    EXPECT_EQ(Part<HueSaturationField>("hueSaturation")->Hue(), GetParam().hue);
    EXPECT_EQ(Part<HueSaturationField>("hueSaturation")->Saturation(), GetParam().saturation);
    EXPECT_EQ(Part<LuminanceBar>("luminanceBar")->Luminance(), GetParam().luminance);
    EXPECT_EQ(Part<Swatch>("currentColor")->Color(), GetParam().color);
}

// All rows start from 255, 0, 0. Blue 128 lies halfway between fuchsia at hue 200 and red at 240,
// hence 220. In "1x2" only the x is dropped, leaving 12, and 12 of 255 along the 40 steps from red
// to yellow rounds to hue 2. Hue ends at 239, as 240 would be red again, while saturation and
// luminance reach 240.
INSTANTIATE_TEST_SUITE_P(Typing, ChooserBoxes,
                         testing::Values(Typed{"green", "255", RGB(255, 255, 0), 40, 240, 120},
                                         Typed{"blue", "128", RGB(255, 0, 128), 220, 240, 120},
                                         Typed{"hue", "80", RGB(0, 255, 0), 80, 240, 120},
                                         Typed{"saturation", "0", RGB(128, 128, 128), 0, 0, 120},
                                         Typed{"luminance", "240", clWhite, 0, 240, 240},
                                         // Letters are refused; the box keeps its value.
                                         Typed{"red", "abc", clRed, 0, 240, 120},
                                         Typed{"green", "1x2", RGB(255, 12, 0), 2, 240, 120},
                                         Typed{"hue", "-", clRed, 0, 240, 120},
                                         // Beyond the range is held at its end.
                                         Typed{"green", "300", RGB(255, 255, 0), 40, 240, 120},
                                         Typed{"blue", "99999999999999", RGB(255, 0, 255), 200, 240,
                                               120},
                                         Typed{"hue", "240", RGB(255, 0, 6), 239, 240, 120},
                                         Typed{"saturation", "999", RGB(255, 0, 0), 0, 240, 120},
                                         Typed{"luminance", "241", clWhite, 0, 240, 240}),
                         [](const auto& info) {
                             // The box alone would not do, as several rows type into the same one.
                             // The text goes through SpelledName because characters such as "-"
                             // are not allowed in a gtest name.
                             return std::string(info.param.box) + "_" +
                                    SpelledName(info.param.text.toStdString());
                         });

// Enter is pressed while the box still has the focus, so the number has to be brought into range
// without the box being left first: 256 becomes 255, and the dialog closes with that colour.
TEST_F(Chooser, AnOutOfRangeNumberConfirmedWithEnterIsHeldAtTheEnd) {
    chooser.Widen();
    chooser.SetCurrentColor(clBlack);
    NumberBox* green = Box("green");
    green->setFocus();
    green->selectAll();
    QTest::keyClicks(green, "256");
    Key(Qt::Key_Return);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.CurrentColor(), RGB(0, 255, 0));
}

TEST_F(Chooser, RainbowAndLuminanceBarFollowTheArrowKeys) {
    chooser.Widen();
    chooser.SetCurrentColor(clRed);
    auto* field = Part<HueSaturationField>("hueSaturation");
    field->setFocus();
    // From red, Right takes the hue from 0 to 1 and Down the saturation from 240 to 239.
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(Box("hue")->value(), 1);
    EXPECT_EQ(Box("saturation")->value(), 239);
    EXPECT_EQ(chooser.CurrentColor(), RgbFromHls({1, 239, 120}));
    // The arrows stop at the scale's ends.
    Key(Qt::Key_Left);
    // The first Left returns the hue to 0; the second must leave it there and not wrap round to
    // 239.
    Key(Qt::Key_Left);
    EXPECT_EQ(Box("hue")->value(), 0);

    Part<LuminanceBar>("luminanceBar")->setFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(Box("luminance")->value(), 119);
    // The saturation is still 239 from the earlier key: moving the bar changes the luminance
    // alone.
    EXPECT_EQ(chooser.CurrentColor(), RgbFromHls({0, 239, 119}));
}

TEST_F(Chooser, ClickingTheRainbowSetsHueAndSaturation) {
    chooser.Widen();
    // The layout has to settle first, since the clicks below are worked out from the field's size.
    QApplication::processEvents();
    auto* field = Part<HueSaturationField>("hueSaturation");
    // The top-left corner is red at full saturation, the bottom is grey. Black
    // shows no hue, so a pick there lifts the luminance to the middle.
    ASSERT_EQ(chooser.CurrentColor(), clBlack);
    // Two pixels in from the corner must still pick the very ends of both scales, hue 0 and
    // saturation 240, or the colour would not be pure red.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Box("luminance")->value(), 120);
    EXPECT_EQ(chooser.CurrentColor(), clRed);
    // Near the bottom the saturation is 0. The luminance stays at the 120 set by the first click,
    // so the result is the middle grey, 128 in each channel.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() - 3));
    EXPECT_EQ(Box("saturation")->value(), 0);
    EXPECT_EQ(chooser.CurrentColor(), RGB(128, 128, 128));
}

// Each motion repaints only the old cross and the new one: the screen must
// still show what a whole repaint of the field draws, no trace of a cross.
TEST_F(Chooser, TheRainbowOnScreenShowsOnlyTheCrossWhereItStands) {
    chooser.Widen();
    QApplication::processEvents();
    auto* field = Part<HueSaturationField>("hueSaturation");
    const int w = field->width();
    const int h = field->height();
    // The second point lies only a few pixels from the first, so the old and new crosses come
    // close together; the last three lie near the edges, where there is little room for a cross.
    for (const QPoint at : {QPoint(w / 4, h / 4), QPoint(w / 4 + 5, h / 4 + 4),
                            QPoint(w - 3, h - 3), QPoint(2, h / 2), QPoint(w / 2, 2)}) {
        QTest::mouseClick(field, Qt::LeftButton, {}, at);
    }
    // Repaints still waiting have to reach the screen before it is read.
    QApplication::processEvents();
    // grabWindow counts its offset from the window's corner, so the field's own corner is mapped
    // to the window first.
    const QPoint inWindow = field->mapTo(field->window(), QPoint(0, 0));
    const QImage onScreen =
        field->screen()
            ->grabWindow(field->window()->winId(), inWindow.x(), inWindow.y(), w, h)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    // grab() draws the whole field afresh and serves as the reference. Both images are brought to
    // one format, so that only the visible pixels decide the comparison.
    EXPECT_EQ(onScreen, field->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Chooser, AddFillsTheNextSlotOrTheSelectedOne) {
    chooser.Widen();
    auto* add = Part<QPushButton>("addToCustomColors");
    chooser.SetCurrentColor(clRed);
    QTest::mouseClick(add, Qt::LeftButton);
    chooser.SetCurrentColor(clBlue);
    QTest::mouseClick(add, Qt::LeftButton);
    // A click on a slot selects it; the next colour goes there.
    QTest::mouseClick(Custom()->SwatchAt(9), Qt::LeftButton);
    // The slot was still white, and clicking it makes white the current colour.
    EXPECT_EQ(chooser.CurrentColor(), clWhite);
    // Typing changes the colour but leaves slot 9 selected. White with green at 200 is 255, 200,
    // 255, and it must go there and not into slot 2, the next in turn.
    Type("green", "200");
    QTest::mouseClick(add, Qt::LeftButton);

    TCustomColors expected;
    expected.fill(clWhite);
    expected[0] = clRed;
    expected[1] = clBlue;
    expected[9] = RGB(255, 200, 255);
    // The whole array is compared, so the slots that were not added to must still be white.
    EXPECT_EQ(chooser.CustomColors(), expected);
    // Slots tell screen readers their new colour.
    EXPECT_EQ(Heard(Custom()->SwatchAt(0), QAccessible::Name), "Red");
    EXPECT_EQ(Heard(Custom()->SwatchAt(9), QAccessible::Name), "Red 255, green 200, blue 255");
}

// The keys a user of the keyboard alone presses after "Add to Custom Colors":
// each still reaches its part, and Enter confirms.
TEST_F(Chooser, EveryKeyAnswersAfterAddToCustomColors) {
    // Alt with a letter stands for the underlined letter of a caption; the mouse is not used
    // anywhere in this test.
    Key(Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(chooser.Widened());
    Key(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(Focused(), "red");
    QTest::keyClicks(QApplication::focusWidget(), "200");
    Key(Qt::Key_A, Qt::AltModifier);
    // The box was not left with Tab, so the typed 200 must have reached the current colour by the
    // time Alt+A adds it.
    EXPECT_EQ(chooser.CustomColors()[0], RGB(200, 0, 0));
    Key(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Focused(), "customColors[1]");
    Key(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(Focused(), "basicColors[1]");
    Key(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(Focused(), "green");
    // Pressed from inside a number box, Enter must still accept and close the dialog.
    Key(Qt::Key_Return);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_FALSE(chooser.isVisible());
}

// Seventeen colours go into sixteen slots. Each has its own red value, so a slot's content tells
// which round filled it: the last, 16, replaces 0 in the first slot, while slots 1 and 15 keep
// theirs.
TEST_F(Chooser, TheNextSlotRunsRoundAfterTheLast) {
    chooser.Widen();
    for (int i = 0; i < 17; ++i) {
        chooser.SetCurrentColor(RGB(static_cast<std::uint8_t>(i), 0, 0));
        chooser.AddToCustomColors();
    }
    EXPECT_EQ(chooser.CustomColors()[0], RGB(16, 0, 0));
    EXPECT_EQ(chooser.CustomColors()[1], RGB(1, 0, 0));
    EXPECT_EQ(chooser.CustomColors()[15], RGB(15, 0, 0));
}

// Each of the 48 is told apart by ear, and known by its place.
TEST_F(Chooser, EverySwatchIsNamedByItsColour) {
    // A set drops duplicates, so 48 names at the end mean that no two swatches sound alike.
    std::set<QString> names;
    for (int i = 0; i < Basic()->Count(); ++i) {
        names.insert(Heard(Basic()->SwatchAt(i), QAccessible::Name));
        EXPECT_EQ(Heard(Basic()->SwatchAt(i), QAccessible::Description),
                  QStringLiteral("Basic color %1").arg(i + 1));
    }
    EXPECT_EQ(names.size(), 48U);
    EXPECT_EQ(Heard(Basic()->SwatchAt(16), QAccessible::Name), "Red");
    // A basic colour without a name of its own is told by its values, as any other colour is.
    EXPECT_EQ(Heard(Basic()->SwatchAt(0), QAccessible::Name), "Red 255, green 192, blue 192");
    EXPECT_EQ(Heard(Custom()->SwatchAt(15), QAccessible::Name), "White");
    chooser.SetCurrentColor(RGB(10, 20, 30));
    EXPECT_EQ(Heard(Part<Swatch>("currentColor"), QAccessible::Name), "Red 10, green 20, blue 30");
}

TEST_F(Chooser, TheChosenSwatchIsDrawnWithARing) {
    // Index 16 is pure red, so the middle pixel has a known value to compare with.
    Swatch* swatch = Basic()->SwatchAt(16);
    const QImage before = swatch->grab().toImage();
    Basic()->SetSelected(16);
    const QImage after = swatch->grab().toImage();
    // The ring runs along the edge, so the corner pixel must change when the swatch is chosen.
    EXPECT_NE(before.pixelColor(0, 0), after.pixelColor(0, 0));
    // The colour itself shows in the middle either way.
    const QPoint middle(swatch->width() / 2, swatch->height() / 2);
    EXPECT_EQ(before.pixelColor(middle), QColor(255, 0, 0));
    EXPECT_EQ(after.pixelColor(middle), QColor(255, 0, 0));
}

// A screen's free area, the size of the window with its frame, and the top-left corner expected
// for that frame.
struct Placed {
    const char* what;
    QRect available;
    QSize frame;
    QPoint at;
};

// Needs no dialog, since Placement is static and works from its two arguments; screens of any size
// and position can be tried.
class ChooserPlacement : public testing::TestWithParam<Placed> {};

TEST_P(ChooserPlacement, CentresAcrossWithAThirdOfTheFreeHeightAbove) {
    EXPECT_EQ(ColorChooser::Placement(GetParam().available, GetParam().frame), GetParam().at);
}

// On the small screen (1024 - 224) / 2 = 400 and (768 - 318) / 3 = 150. The area's own corner is
// added: below the panel 30 + (570 - 300) / 3 = 120, on the second screen 1280 + (1280 - 280) / 2
// = 1780. Fractions are dropped, so 700 / 3 gives 233. A frame of 400 on a width of 300 would
// start at -50 and is held at 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, ChooserPlacement,
    testing::Values(Placed{"small screen", {0, 0, 1024, 768}, {224, 318}, {400, 150}},
                    Placed{"wide screen", {0, 0, 1920, 1080}, {460, 318}, {730, 254}},
                    // A panel takes the top 30 pixels; the free area starts below it.
                    Placed{"below a panel", {0, 30, 800, 570}, {200, 300}, {300, 120}},
                    // A second screen to the right of the first.
                    Placed{"second screen", {1280, 0, 1280, 1024}, {280, 324}, {1780, 233}},
                    // Too large: its corner stays on the screen.
                    Placed{"larger than the screen", {0, 0, 300, 200}, {400, 260}, {0, 0}}),
    CaseName());

TEST(ChooserOnScreen, OpensWhereThePlacementSays) {
    ColorChooser chooser;
    chooser.show();
    // Exposed is enough here, since no keys are sent and only the geometry is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    const QRect available = chooser.screen()->availableGeometry();
    // The offscreen platform's screen is 800 x 800.
    ASSERT_EQ(available, QRect(0, 0, 800, 800));
    // The frame's size is known only once the window is up, so the expected corner is worked out
    // from the size it really has.
    const QSize frame = chooser.frameGeometry().size();
    EXPECT_EQ(chooser.frameGeometry().topLeft(),
              QPoint((800 - frame.width()) / 2, (800 - frame.height()) / 3));
}

} // namespace

namespace {

// OK and Cancel share one width at every font size; "OK" alone would be the
// narrower at large sizes.
class ChooserButtons : public testing::TestWithParam<int> {};

TEST_P(ChooserButtons, ShareOneWidth) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(GetParam());
    // The language is fixed because the width below is measured on the English word "Cancel".
    ColorChooser chooser(nullptr, font, ChooserTexts::For(TLanguage::English));
    // Shown first, so that the layout has given the buttons their widths.
    chooser.show();
    const auto* ok = chooser.findChild<QPushButton*>(QStringLiteral("ok"));
    const auto* cancel = chooser.findChild<QPushButton*>(QStringLiteral("cancel"));
    ASSERT_TRUE(ok != nullptr && cancel != nullptr);
    EXPECT_EQ(ok->width(), cancel->width());
    // The shared width must hold at least the bare text of "Cancel", so the two can't be made
    // equal by cutting the longer one short.
    EXPECT_GE(ok->width(), QFontMetrics(font).horizontalAdvance(QStringLiteral("Cancel")));
}

// Pixel sizes, well apart, so that the text's share of a button's width differs clearly between
// them; each size gives its case a name such as "10px".
INSTANTIATE_TEST_SUITE_P(FontSizes, ChooserButtons, testing::Values(10, 20, 30),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

} // namespace
