/*
 * Checks the dialog component as a program uses it: set properties, call Execute, read the
 * properties back. Execute returns only after its chooser has closed, so each test first sets up a
 * WhenShown, whose callback gets the chooser, plays the user and ends it. What the component shows
 * on opening and what it keeps afterwards are compared for confirming and for the ways of
 * cancelling. Further tests cover keyboard use, modality and the absence of any files written.
 */
#include "platform/dialogs/ColorDialog.h"

#include "platform/dialogs/Swatch.h"
#include "platform/dialogs/SwatchGrid.h"

#include "support/WhenShown.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds a full set of slots from the few that matter. Slots not listed are white, the colour of
// an empty one, so a comparison also covers those that should be untouched.
TCustomColors Customs(std::initializer_list<std::pair<int, TColor>> filled = {}) {
    TCustomColors colors;
    colors.fill(clWhite);
    for (const auto& [slot, color] : filled) {
        colors[slot] = color;
    }
    return colors;
}

TEST(ColorDialog, StartsBlackIn3DWithNoCustomColours) {
    TColorDialog dialog;
    EXPECT_EQ(dialog.Color(), clBlack);
    EXPECT_TRUE(dialog.Ctl3D());
    EXPECT_EQ(dialog.CustomColors(), Customs());
    dialog.SetCtl3D(false);
    EXPECT_FALSE(dialog.Ctl3D());
}

// One opening of the chooser: what it shows, what the user does, how it ends.
struct Visit {
    std::string what;
    TColor shownColor;
    // Index in the basic grid, or -1 for none.
    int shownBasic;
    TCustomColors shownCustoms;
    std::function<void(ColorChooser&)> act;
    // Decides how the chooser is closed and is also the result expected from Execute.
    bool confirm;
    TColor colorAfter;
    TCustomColors customsAfter;
};

TEST(ColorDialog, KeepsColourAndCustomColoursOnConfirmOnly) {
    const auto pick = [](TColor color) {
        // The colour is captured by value because the returned function runs long after pick has
        // ended.
        return [color](ColorChooser& c) { c.SetCurrentColor(color); };
    };
    const auto pickAndAdd = [](std::vector<TColor> colors) {
        return [colors = std::move(colors)](ColorChooser& c) {
            for (TColor color : colors) {
                c.SetCurrentColor(color);
                c.AddToCustomColors();
            }
        };
    };
    const TColor olive = RGB(128, 128, 0);
    const TColor odd = RGB(1, 2, 3);
    // The order matters: the visits share one dialog, so each row opens with the colour and slots
    // the row before left behind. In the last one white goes into slot 0 again and replaces olive,
    // which leaves only slot 1 filled: filling starts anew at each opening and does not carry on
    // at slot 2.
    const Visit visits[] = {
        {"first confirm", clBlack, 47, Customs(), pick(clRed), true, clRed, Customs()},
        {"cancel drops colour and added slots", clRed, 16, Customs(), pickAndAdd({clBlue, clLime}),
         false, clRed, Customs()},
        {"confirm keeps added slots", clRed, 16, Customs(), pickAndAdd({olive, odd}), true, odd,
         Customs({{0, olive}, {1, odd}})},
        {"a colour that is no basic one selects nothing", odd, -1, Customs({{0, olive}, {1, odd}}),
         pickAndAdd({clBlue}), false, odd, Customs({{0, olive}, {1, odd}})},
        {"slots are offered again and refill from the first", odd, -1,
         Customs({{0, olive}, {1, odd}}), pickAndAdd({clWhite}), true, clWhite,
         Customs({{1, odd}})},
    };

    TColorDialog dialog;
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.what);
        // Most checks sit in the callback. Without the count, an Execute that showed no chooser
        // would skip them unnoticed.
        int shows = 0;
        const WhenShown<ColorChooser> answer([&](ColorChooser& c) {
            ++shows;
            EXPECT_TRUE(c.isVisible());
            EXPECT_EQ(c.CurrentColor(), visit.shownColor);
            EXPECT_EQ(c.findChild<SwatchGrid*>("basicColors")->Selected(), visit.shownBasic);
            EXPECT_EQ(c.CustomColors(), visit.shownCustoms);
            visit.act(c);
            visit.confirm ? c.accept() : c.reject();
        });
        EXPECT_EQ(dialog.Execute(), visit.confirm);
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(dialog.Color(), visit.colorAfter);
        EXPECT_EQ(dialog.CustomColors(), visit.customsAfter);
    }

    // Each component keeps its own.
    TColorDialog other;
    const WhenShown<ColorChooser> answer([](ColorChooser& c) {
        EXPECT_EQ(c.CurrentColor(), clBlack);
        EXPECT_EQ(c.CustomColors(), Customs());
        c.reject();
    });
    EXPECT_FALSE(other.Execute());
    // The other dialog was opened and cancelled in between, and this one still has the white from
    // its last visit.
    EXPECT_EQ(dialog.Color(), clWhite);
}

TEST(ColorDialog, PresetsOnlyTheRgbPartOfItsColour) {
    TColorDialog dialog;
    // The top byte 01 is not part of the colour. The mask leaves 0xFF8000: blue 255, green 128,
    // red 0.
    dialog.SetColor(0x01FF8000);
    TColor shown = 0;
    const WhenShown<ColorChooser> answer([&](ColorChooser& c) {
        shown = c.CurrentColor();
        c.accept();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(shown, 0xFF8000u);
    EXPECT_EQ(dialog.Color(), 0xFF8000u);
}

void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

TEST(ColorDialog, ABasicColourCanBeChosenAndConfirmedWithTheKeyboardAlone) {
    TColorDialog dialog;
    const WhenShown<ColorChooser> answer([](ColorChooser& c) {
        // Keys go to the focused widget, and there is none in this application until the window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
        // The focus starts on the preset, black in the last corner; one up and
        // two to the left is navy.
        auto* basic = c.findChild<SwatchGrid*>("basicColors");
        EXPECT_EQ(QApplication::focusWidget(), basic->SwatchAt(47));
        // With eight swatches to a row, Up goes from 47 to 39 and the two Lefts to 37.
        Press(Qt::Key_Up);
        Press(Qt::Key_Left);
        Press(Qt::Key_Left);
        // Pressed on a swatch, Return confirms the dialog, with no need to tab to the OK button.
        Press(Qt::Key_Return);
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), RGB(0, 0, 128));
}

struct Dismissal {
    std::string what;
    std::function<void(ColorChooser&)> dismiss;
};

// Found by gtest when it prints a case; a std::function has no readable form of its own.
void PrintTo(const Dismissal& d, std::ostream* out) {
    *out << d.what;
}

class ColorDialogCancel : public testing::TestWithParam<Dismissal> {};

TEST_P(ColorDialogCancel, ChangesNothing) {
    TColorDialog dialog;
    dialog.SetColor(clBlue);
    const WhenShown<ColorChooser> answer([](ColorChooser& c) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
        // Both the colour and a slot are changed first, so that cancelling has something to drop.
        // Without this the test would pass even if the changes were kept.
        c.SetCurrentColor(clRed);
        c.AddToCustomColors();
        GetParam().dismiss(c);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clBlue);
    EXPECT_EQ(dialog.CustomColors(), Customs());
}

// The labels become test names as they stand, so they must be single words of letters.
INSTANTIATE_TEST_SUITE_P(
    Ways, ColorDialogCancel,
    testing::Values(Dismissal{"Escape", [](ColorChooser&) { Press(Qt::Key_Escape); }},
                    Dismissal{"CloseButton", [](ColorChooser& c) { c.close(); }},
                    Dismissal{"CancelButton",
                              [](ColorChooser& c) {
                                  QTest::mouseClick(c.findChild<QWidget*>("cancel"),
                                                    Qt::LeftButton);
                              }}),
    [](const auto& info) { return info.param.what; });

TEST(ColorDialog, IsModalToTheWholeApplicationOverTheActiveWindow) {
    QWidget window;
    window.show();
    // The chooser is expected to take the active window as its parent, so the window has to be
    // active before Execute.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TColorDialog dialog;
    const WhenShown<ColorChooser> answer([&](ColorChooser& c) {
        EXPECT_EQ(QApplication::activeModalWidget(), &c);
        EXPECT_EQ(c.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(c.parentWidget(), &window);
        // Screen readers hear so too.
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&c);
        ASSERT_NE(heard, nullptr);
        EXPECT_TRUE(heard->state().modal);
        c.accept();
    });
    EXPECT_TRUE(dialog.Execute());
}

// Points HOME and XDG_CONFIG_HOME at an empty folder for as long as it lives.
class TemporaryHome {
public:
    // The old values are read in the initialiser list, before the body overwrites the variables.
    TemporaryHome() : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", dir_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir_.path() + "/.config").toLocal8Bit());
    }
    ~TemporaryHome() {
        qputenv("HOME", home_);
        // qgetenv gives a null array for a variable that was not set. It is then removed again,
        // since an empty XDG_CONFIG_HOME is not the same as none.
        config_.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config_);
    }
    bool Valid() const { return dir_.isValid(); }

    // Returns the paths joined into one text, so a failure names the files found and an untouched
    // folder gives an empty string.
    std::string Files() const {
        QStringList found;
        // Hidden is needed because the settings folder is .config; without it, files written there
        // would go unseen.
        QDirIterator it(dir_.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found << it.next();
        }
        return found.join(' ').toStdString();
    }

private:
    // Removes the folder when destroyed, which happens after the destructor's body has put the
    // environment back.
    QTemporaryDir dir_;
    QByteArray home_;
    QByteArray config_;
};

// Qt's settings fix their folder at first use in a process; CTest runs each
// case in a process of its own, so nothing can have fixed it before.
TEST(ColorDialog, ReadsAndWritesNoFiles) {
    // Comes before the dialog, so that anything looking for the home folder finds the empty one.
    TemporaryHome home;
    ASSERT_TRUE(home.Valid());
    {
        TColorDialog dialog;
        // Two rounds, so that colours kept from the first are also offered by the second. Each
        // opening fills from slot 0, so lime replaces red there.
        for (TColor color : {clRed, clLime}) {
            const WhenShown<ColorChooser> answer([color](ColorChooser& c) {
                c.Widen();
                c.SetCurrentColor(color);
                c.AddToCustomColors();
                c.accept();
            });
            ASSERT_TRUE(dialog.Execute());
        }
        ASSERT_EQ(dialog.CustomColors(), Customs({{0, clLime}}));
    }
    // Checked after the inner block has ended, so that anything written while the dialog is
    // destroyed counts too.
    EXPECT_EQ(home.Files(), "");
}

} // namespace
