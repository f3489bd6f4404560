// The program as a user meets it: the built executable on an X server of its
// own, driven by real mouse and keyboard events, checked by window queries and
// screenshots.

#include "tests/acceptance/ErrorBoxOnScreen.h"
#include "tests/acceptance/FailedTestScreenshot.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/ScreenPixels.h"
#include "tests/acceptance/ScreenVerdict.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExpectedPicture.h"

#include <QDeadlineTimer>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

using Box = FigurasWindow::Box;
using Kind = FigurasWindow::Kind;

// What the window shows where nothing is: the button face.
QRgb Face(const FigurasWindow& window, const QImage& shot) {
    return shot.pixel(window.OnScreen(QPoint{4, 4}));
}

int Count(const QImage& shot, const QRect& area, const std::function<bool(QRgb)>& counted) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += counted(shot.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

class Acceptance : public ProgramOnDisplay {
protected:
    void TearDown() override { KeepScreenshotOfFailedTest(last_); }

    QImage Shot() {
        last_ = display_.Screenshot();
        return last_;
    }

    // The program repaints after its handler returns, so the screen is
    // looked at until it shows what is wanted or patience runs out.
    bool WaitUntil(const std::function<bool(const QImage&)>& shows) {
        return VirtualDisplay::WaitUntil([&] {
            const QImage shot = Shot();
            return !shot.isNull() && shows(shot);
        });
    }

    // The last verdict on the screen, once it is right or patience runs out.
    testing::AssertionResult
    WaitFor(const std::function<testing::AssertionResult(const QImage&)>& check) {
        return WaitForScreen(display_, check, &last_);
    }

    testing::AssertionResult WaitForPicture(const ExpectedPicture& expected) {
        return WaitFor(
            [&](const QImage& shot) { return Matches(*window_->Picture(shot), expected); });
    }

    // "Retângulo" chosen, and the entry boxes on the screen to type into.
    void ChooseRectangle() {
        window_->Choose(Kind::Retangulo);
        const QPoint box = window_->OnScreen(FigurasWindow::BoxRect(Box::Topo).center());
        ASSERT_TRUE(WaitUntil([&](const QImage& shot) {
            return shot.pixel(box) != Face(*window_, shot);
        })) << "the entry panel did not show";
    }

    QImage last_;
};

TEST_F(Acceptance, StartsWithOneWindowTitledForm1AtItsDesignedPlace) {
    EXPECT_EQ(display_.WindowsTitled(QStringLiteral("Form1")).size(), 1);
    // No window manager draws a frame here, so the outer size is the window's own.
    EXPECT_EQ(window_->Geometry(), FigurasWindow::Places().Form1);
}

TEST_F(Acceptance, ShowsTheRadioGroupAndAnEmptyPictureOnly) {
    const QImage shot = Shot();
    ASSERT_FALSE(shot.isNull()) << "no screenshot";
    const QRgb face = Face(*window_, shot);

    // Each of the four items has its text; the caption sits above them.
    const QRect group = window_->OnScreen(FigurasWindow::Places().rgTiposFiguras);
    const int itemsTop = group.top() + 16;
    const int rowHeight = (group.bottom() - itemsTop) / 4;
    const auto dark = [](QRgb pixel) { return qGray(pixel) < 128; };
    for (int row = 0; row < 4; ++row) {
        const QRect item(group.left(), itemsTop + row * rowHeight, group.width(), rowHeight);
        EXPECT_GT(Count(shot, item, dark), 20) << "item " << row;
    }

    EXPECT_TRUE(Uniform(shot, window_->OnScreen(FigurasWindow::Places().pnFigura), face))
        << "the entry panel shows";
    EXPECT_TRUE(Uniform(shot, window_->OnScreen(FigurasWindow::Places().btColorir), face))
        << "\"&Colorir\" shows";
    EXPECT_TRUE(Uniform(shot, window_->OnScreen(FigurasWindow::Places().btDesenhar), face))
        << "\"&Desenhar\" shows";
    EXPECT_TRUE(Uniform(shot, window_->OnScreen(FigurasWindow::Places().Imagem), face))
        << "the picture is not empty";

    // The picture panel's raised bevel: light above and left, dark below and right.
    const QRect panel = window_->OnScreen(FigurasWindow::Places().pnImagem);
    const auto notLighter = [face](QRgb pixel) { return qGray(pixel) <= qGray(face); };
    const auto notDarker = [face](QRgb pixel) { return qGray(pixel) >= qGray(face); };
    const int across = panel.width() - 2;
    const int down = panel.height() - 2;
    EXPECT_EQ(Count(shot, {panel.left() + 1, panel.top(), across, 1}, notLighter), 0) << "top edge";
    EXPECT_EQ(Count(shot, {panel.left(), panel.top() + 1, 1, down}, notLighter), 0) << "left edge";
    EXPECT_EQ(Count(shot, {panel.left() + 1, panel.bottom(), across, 1}, notDarker), 0)
        << "bottom edge";
    EXPECT_EQ(Count(shot, {panel.right(), panel.top() + 1, 1, down}, notDarker), 0) << "right edge";
}

TEST_F(Acceptance, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
    EXPECT_TRUE(window_->Close()) << "the program did not end";
    EXPECT_EQ(window_->Ending().toStdString(), "exit code 0");
    EXPECT_TRUE(display_.WindowsTitled(QStringLiteral("Form1")).isEmpty());
}

TEST_F(Acceptance, DrawsTheTypicalRectangleThenASecondInTheColourChosenInTheDialog) {
    ChooseRectangle();
    window_->Draw(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                  QStringLiteral("40"));
    ExpectedPicture expected(215, 151);
    ASSERT_TRUE(WaitForPicture(expected.Rectangle(20, 10, 50, 50, clBlack, clBlack)));

    // It opens on black; orange is typed into the widened dialog.
    const QString failed = window_->ChooseColour(qRgb(255, 128, 0));
    ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();

    window_->Draw(QStringLiteral("60"), QStringLiteral("100"), QStringLiteral("50"),
                  QStringLiteral("30"));

    EXPECT_TRUE(WaitForPicture(expected.Rectangle(100, 60, 150, 90, clBlack, RGB(255, 128, 0))));
}

TEST_F(Acceptance, ReportsABadWidthInTheErrorBoxAndDrawsNothing) {
    const QImage before = Shot();
    ChooseRectangle();
    window_->Draw(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("12a"),
                  QStringLiteral("40"));

    const unsigned long box = display_.WaitForWindow(kErrorBoxTitle);
    ASSERT_NE(box, 0u) << "no window titled " << kErrorBoxTitle.toStdString();
    display_.Focus(box);
    const QRect boxArea = display_.Geometry(box);
    EXPECT_TRUE(WaitFor([&](const QImage& shot) {
        return ShowsErrorBox(shot.copy(boxArea),
                             QStringLiteral("'12a' is not a valid integer value."));
    }));

    display_.Key(QStringLiteral("Return"));
    ASSERT_TRUE(display_.WaitUntilGone(kErrorBoxTitle)) << "Enter did not close the error box";
    const QImage after = Shot();
    const QRect picture = window_->OnScreen(FigurasWindow::Places().Imagem);
    EXPECT_EQ(after.copy(picture), before.copy(picture)) << "something was drawn";

    // The program goes on: the corrected width draws.
    ASSERT_TRUE(window_->Running());
    window_->Fill(Box::Largura, QStringLiteral("30"));
    window_->Press(FigurasWindow::Places().btDesenhar);
    EXPECT_TRUE(
        WaitForPicture(ExpectedPicture(215, 151).Rectangle(20, 10, 50, 50, clBlack, clBlack)));
}

// A keyboard whose first group types no Latin letters, and what its D key
// types there.
struct KeyboardGroup {
    const char* what;
    const char* layouts;
    const char* keyD;
    friend void PrintTo(const KeyboardGroup& g, std::ostream* os) { *os << g.layouts; }
};

// The program started under that keyboard, its first group active.
class NonLatinGroup : public Acceptance, public testing::WithParamInterface<KeyboardGroup> {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.Ready()) << display_.Error().toStdString();
        const QString layouts = QLatin1String(GetParam().layouts);
        ASSERT_TRUE(display_.Run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layouts}))
            << "setxkbmap failed";
        const std::optional<QString> query =
            display_.Run(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
        ASSERT_TRUE(query && query->contains(QStringLiteral("layout:     ") + layouts))
            << "the keyboard is not " << layouts.toStdString() << ": "
            << query.value_or(QString()).toStdString();
        StartProgram();
    }

    // By the key's own symbol in that group: xdotool given a Latin letter
    // would switch to the group that has it.
    void PressD(const char* modifiers = "") {
        display_.Key(QLatin1String(modifiers) + QLatin1String(GetParam().keyD));
    }
};

TEST_P(NonLatinGroup, TheDKeyPressesDesenharAloneOnTheChosenItemAndWithAltInABox) {
    ChooseRectangle();
    window_->Fill(Box::Topo, QStringLiteral("10"));
    window_->Fill(Box::Esquerda, QStringLiteral("20"));
    window_->Fill(Box::Largura, QStringLiteral("30"));
    window_->Fill(Box::Altura, QStringLiteral("40"));
    // The focus leaves the boxes, which would take the letter as text.
    window_->Choose(Kind::Retangulo);
    PressD();
    ExpectedPicture expected(215, 151);
    ASSERT_TRUE(WaitForPicture(expected.Rectangle(20, 10, 50, 50, clBlack, clBlack)))
        << "the D key alone did not press \"&Desenhar\"";

    window_->Fill(Box::Topo, QStringLiteral("60"));
    window_->Fill(Box::Esquerda, QStringLiteral("100"));
    window_->Fill(Box::Largura, QStringLiteral("50"));
    window_->Fill(Box::Altura, QStringLiteral("30"));
    PressD("alt+");
    EXPECT_TRUE(WaitForPicture(expected.Rectangle(100, 60, 150, 90, clBlack, clBlack)))
        << "Alt and the D key did not press \"&Desenhar\"";
}

INSTANTIATE_TEST_SUITE_P(, NonLatinGroup,
                         testing::Values(KeyboardGroup{"Russian", "ru,us", "Cyrillic_ve"},
                                         KeyboardGroup{"Arabic", "ara,us", "Arabic_yeh"}),
                         CaseName());

} // namespace
