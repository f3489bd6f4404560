// The program on a desktop with a reparenting window manager (openbox) and on
// one without: where its window and its colour dialog go, frame included, and
// that the user's own sizes stay.

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/QtPrinters.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = FigurasWindow::Kind;

struct Desktop {
    const char* what;
    bool windowManager;
    friend void PrintTo(const Desktop& d, std::ostream* os) { *os << d.what; }
};

class OnADesktop : public ProgramOnDisplay {
protected:
    explicit OnADesktop(bool windowManager)
        : ProgramOnDisplay(VirtualDisplay::Setup{.windowManager = windowManager}) {}

    // The window with its frame as last seen, once it is as wanted or
    // patience runs out.
    QRect WaitForOuter(unsigned long window, const std::function<bool(const QRect&)>& wanted) {
        QRect outer;
        VirtualDisplay::WaitUntil([&] {
            outer = display_.OuterGeometry(window);
            return wanted(outer);
        });
        return outer;
    }

    QRect WaitForOuter(unsigned long window, const QRect& wanted) {
        return WaitForOuter(window, [&wanted](const QRect& outer) { return outer == wanted; });
    }

    static QRect Designed() { return FigurasWindow::Places().Form1; }

    // The program has handled all that came before: a choice of figure kind
    // made after it shows its entry panel.
    bool ChooseRectangle() {
        window_->Choose(Kind::Retangulo);
        return EntryPanelShows();
    }

    bool EntryPanelShows() {
        const QPoint box =
            window_->OnScreen(FigurasWindow::BoxRect(FigurasWindow::Box::Topo).center());
        const QPoint face = window_->OnScreen(QPoint(4, 4));
        return VirtualDisplay::WaitUntil([&] {
            const QImage shot = display_.Screenshot();
            return !shot.isNull() && shot.pixel(box) != shot.pixel(face);
        });
    }
};

class Framing : public OnADesktop, public testing::WithParamInterface<Desktop> {
protected:
    Framing() : OnADesktop(GetParam().windowManager) {}
};

TEST_P(Framing, TheWindowHasItsDesignedPlaceAndOuterSizeFrameIncluded) {
    EXPECT_EQ(WaitForOuter(window_->Id(), Designed()), Designed());
    EXPECT_EQ(display_.FrameExtents(window_->Id()).isNull(), !GetParam().windowManager);
}

TEST_P(Framing, TheColourDialogsFrameIsCentredWithAThirdOfTheFreeHeightAbove) {
    ASSERT_TRUE(ChooseRectangle()) << "the entry panel did not show";
    window_->Press(FigurasWindow::Places().btColorir);
    const unsigned long dialog = display_.WaitForWindow(QStringLiteral("Color"));
    ASSERT_NE(dialog, 0u) << "no colour dialog";

    const QRect area = display_.WorkArea();
    const auto placed = [&area](const QRect& outer) {
        return outer.topLeft() == QPoint(area.left() + (area.width() - outer.width()) / 2,
                                         area.top() + (area.height() - outer.height()) / 3);
    };
    const QRect outer = WaitForOuter(dialog, placed);
    EXPECT_TRUE(placed(outer)) << "the dialog's frame is at " << testing::PrintToString(outer)
                               << " in a work area of " << testing::PrintToString(area);
    EXPECT_EQ(display_.FrameExtents(dialog).isNull(), !GetParam().windowManager);
}

// Task bars, icon boxes and docks name the program, not its window; the
// window's title stays its own.
TEST_P(Framing, TheDesktopKnowsTheProgramAsFiguras) {
    const auto property = [this](unsigned long window, const char* name) {
        return display_
            .Run(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), QString::number(window), QLatin1String(name)})
            .value_or(QString())
            .trimmed()
            .toStdString();
    };
    EXPECT_EQ(property(window_->Id(), "WM_CLASS"), R"(WM_CLASS(STRING) = "figuras", "Figuras")");
    EXPECT_EQ(property(window_->Id(), "WM_ICON_NAME"), R"(WM_ICON_NAME(STRING) = "Figuras")");
    EXPECT_EQ(property(window_->Id(), "_NET_WM_ICON_NAME"),
              R"(_NET_WM_ICON_NAME(UTF8_STRING) = "Figuras")");
    EXPECT_EQ(property(window_->Id(), "_NET_WM_NAME"), R"(_NET_WM_NAME(UTF8_STRING) = "Form1")");

    ASSERT_TRUE(ChooseRectangle()) << "the entry panel did not show";
    window_->Press(FigurasWindow::Places().btColorir);
    const unsigned long dialog = display_.WaitForWindow(QStringLiteral("Color"));
    ASSERT_NE(dialog, 0u) << "no colour dialog";
    EXPECT_EQ(property(dialog, "_NET_WM_ICON_NAME"),
              R"(_NET_WM_ICON_NAME(UTF8_STRING) = "Figuras")");
    EXPECT_EQ(property(dialog, "WM_CLASS"), R"(WM_CLASS(STRING) = "figuras", "Figuras")");
}

// The keyboard from the first key: someone gives the new window the input
// focus, a window manager or, where none runs, the window itself.
TEST_P(Framing, TabAndSpaceAtStartChooseTheFirstKind) {
    const QString window = QString::number(window_->Id());
    ASSERT_TRUE(VirtualDisplay::WaitUntil([&] {
        return display_.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
                   .value_or(QString())
                   .trimmed() == window;
    })) << "the window never got the input focus";
    display_.Key(QStringLiteral("Tab"));
    display_.Key(QStringLiteral("space"));
    EXPECT_TRUE(EntryPanelShows()) << "Tab and Space did not choose the first kind";
}

INSTANTIATE_TEST_SUITE_P(Desktops, Framing,
                         testing::Values(Desktop{"WithoutAWindowManager", false},
                                         Desktop{"UnderOpenbox", true}),
                         [](const auto& info) { return std::string(info.param.what); });

class UnderOpenbox : public OnADesktop {
protected:
    UnderOpenbox() : OnADesktop(true) {}
};

TEST_F(UnderOpenbox, AWindowTheUserResizedKeepsTheUsersSize) {
    const QRect fitted = WaitForOuter(window_->Id(), Designed());
    ASSERT_EQ(fitted, Designed());
    // The frame's lower right corner is its grip.
    const QPoint grip = fitted.bottomRight() - QPoint(8, 2);
    const QSize grown = window_->Geometry().size() + QSize(60, 40);
    ASSERT_TRUE(display_.Drag(grip, grip + QPoint(60, 40), [&] {
        return window_->Geometry().size() == grown;
    })) << "the drag did not resize the window";

    // Had the program asked for its own size again, it would have done so
    // by now, and the window manager would have obliged.
    ASSERT_TRUE(ChooseRectangle()) << "the entry panel did not show";
    ASSERT_TRUE(display_.WaitForWindowManager());
    EXPECT_EQ(window_->Geometry().size(), grown);
}

TEST_F(UnderOpenbox, AMaximisedWindowStaysMaximised) {
    ASSERT_EQ(WaitForOuter(window_->Id(), Designed()), Designed());
    // The frame changes too: a maximised window has no borders.
    ASSERT_TRUE(display_.Maximize(window_->Id()));
    const QRect area = display_.WorkArea();
    ASSERT_EQ(WaitForOuter(window_->Id(), area), area);

    window_->FollowMove();
    ASSERT_TRUE(ChooseRectangle()) << "the entry panel did not show";
    ASSERT_TRUE(display_.WaitForWindowManager());
    EXPECT_EQ(display_.OuterGeometry(window_->Id()), area);
}

} // namespace
