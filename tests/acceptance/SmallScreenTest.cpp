// The program at 200 % and 300 % on screens too small for it, under openbox:
// the window's frame, title bar and close button included, lies on the work
// area; where the scaled window does not fit, it is as large as the work area
// and its scroll bars give the rest; the picture is still drawn in real
// pixels where it belongs.

#include "tests/acceptance/FailedTestScreenshot.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/LayoutScale.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/ScreenPixels.h"
#include "tests/acceptance/ScreenVerdict.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/ExpectedPicture.h"
#include "tests/support/QtPrinters.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

struct SmallScreen {
    const char* what;
    QSize screen;
    int dpi;
    // The frame's place and size: the designed 555 x 371 at 194, 117, grown
    // by the ratio of text heights and put on the work area.
    QRect outer;
    bool scrolls;
    friend void PrintTo(const SmallScreen& s, std::ostream* os) { *os << s.what; }
};

// The typical drawing, in the picture's own pixels: 30 x 40 at 20, 10.
ExpectedPicture TypicalRectangle(QSize picture) {
    return ExpectedPicture(picture.width(), picture.height())
        .Rectangle(20, 10, 50, 50, clBlack, clBlack);
}

bool Black(QRgb pixel) {
    return qGray(pixel) < 64;
}

// The top left corner of a solid black block of this size inside `area`,
// with no black to its left or above.
std::optional<QPoint> BlackBlock(const QImage& shot, const QRect& area, QSize block) {
    for (int y = area.top() + 1; y + block.height() <= area.bottom(); ++y) {
        for (int x = area.left() + 1; x + block.width() <= area.right(); ++x) {
            if (!Black(shot.pixel(x, y)) || Black(shot.pixel(x - 1, y)) ||
                Black(shot.pixel(x, y - 1))) {
                continue;
            }
            bool solid = true;
            for (int dy = 0; solid && dy < block.height(); ++dy) {
                for (int dx = 0; solid && dx < block.width(); ++dx) {
                    solid = Black(shot.pixel(x + dx, y + dy));
                }
            }
            if (solid) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

class OnASmallScreen : public ProgramOnDisplay, public testing::WithParamInterface<SmallScreen> {
protected:
    OnASmallScreen()
        : ProgramOnDisplay(VirtualDisplay::Setup{
              .dpi = GetParam().dpi, .windowManager = true, .screen = GetParam().screen}),
          scale_(GetParam().dpi) {}

    QRect WaitForOuter(const QRect& wanted) const {
        QRect outer;
        VirtualDisplay::WaitUntil([&] {
            outer = display_.OuterGeometry(window_->Id());
            return outer == wanted;
        });
        return outer;
    }

    const LayoutScale scale_;
};

TEST_P(OnASmallScreen, TheFrameLiesOnTheWorkAreaAsLargeAsItAllows) {
    const QRect outer = WaitForOuter(GetParam().outer);
    EXPECT_EQ(outer, GetParam().outer);
    EXPECT_TRUE(display_.WorkArea().contains(outer))
        << testing::PrintToString(outer) << " is not on the work area "
        << testing::PrintToString(display_.WorkArea());
}

TEST_P(OnASmallScreen, DrawsTheTypicalRectangleWhereItBelongs) {
    ASSERT_EQ(WaitForOuter(GetParam().outer), GetParam().outer);
    window_->FollowMove();
    const LayoutPlaces& places = FigurasWindow::Places();
    ClickAt({scale_.Of(FigurasWindow::ItemButton(FigurasWindow::Kind::Retangulo)), QSize{1, 1}});
    const QRect boxes[] = {
        scale_.Of(places.pnFigura, places.edTopo), scale_.Of(places.pnFigura, places.edEsquerda),
        scale_.Of(places.pnFigura, places.edLargura), scale_.Of(places.pnFigura, places.edAltura)};
    ASSERT_TRUE(WaitFor([&](const QImage& shot) {
        return shot.pixel(window_->OnScreen(boxes[0].center())) != Face()
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << "the entry panel did not show";
    }));

    // Scroll bars along the right and bottom edges where, and only where,
    // the window is smaller than what it holds.
    const QRect client(QPoint(0, 0), window_->Geometry().size());
    const int strip = 24;
    EXPECT_EQ(Uniform(last_,
                      window_->OnScreen(client.adjusted(client.width() - strip, 0, 0, -strip)),
                      Face()),
              !GetParam().scrolls)
        << "right edge";
    EXPECT_EQ(Uniform(last_,
                      window_->OnScreen(client.adjusted(0, client.height() - strip, -strip, 0)),
                      Face()),
              !GetParam().scrolls)
        << "bottom edge";

    const char* texts[] = {"10", "20", "30", "40"};
    for (int i = 0; i < 4; ++i) {
        ClickAt(boxes[i]);
        display_.Key(QStringLiteral("ctrl+a"));
        display_.Type(QLatin1String(texts[i]));
    }
    // The button may lie beyond the window's edge; its letter reaches it.
    display_.Key(QStringLiteral("alt+d"));
    // The picture lies in the lower right corner: the scroll bars' far ends.
    display_.WheelDownAndRight(window_->OnScreen(QPoint(8, 8)), 40);

    const QRect picture = scale_.Of(places.pnImagem).adjusted(1, 1, -1, -1);
    const ExpectedPicture expected = TypicalRectangle(picture.size());
    EXPECT_TRUE(WaitFor([&](const QImage& shot) {
        const std::optional<QPoint> block =
            BlackBlock(shot, window_->OnScreen(client), QSize(30, 40));
        if (!block) {
            return testing::AssertionFailure() << "no rectangle drawn";
        }
        // Unscrolled, the picture is at its place in the layout.
        const QPoint at = *block - window_->OnScreen(QPoint(20, 10));
        if (!GetParam().scrolls && at != picture.topLeft()) {
            return testing::AssertionFailure()
                   << "the picture is at " << testing::PrintToString(at) << ", not at "
                   << testing::PrintToString(picture.topLeft());
        }
        return Matches(*window_->Picture(shot, QRect(at, picture.size())), expected);
    }));
}

INSTANTIATE_TEST_SUITE_P(Screens, OnASmallScreen,
                         testing::Values(SmallScreen{"Laptop1366x768At200Percent", QSize(1366, 768),
                                                     192, QRect(194, 26, 1110, 742), false},
                                         SmallScreen{"Screen1280x720At300Percent", QSize(1280, 720),
                                                     288, QRect(0, 0, 1280, 720), true}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
