// The program on a display that announces 150 % (Xft.dpi 144): the window
// opens grown as everything in it, with no scroll bars, every control and
// every label whole, and the picture in real pixels.

#include "tests/acceptance/FailedTestScreenshot.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/LayoutScale.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/ScreenPixels.h"
#include "tests/acceptance/ScreenVerdict.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/ExpectedPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kDpi = 144;

bool Dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The columns of `area` that hold text.
std::pair<int, int> InkColumns(const QImage& shot, const QRect& area) {
    int first = area.right() + 1;
    int last = area.left() - 1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (Dark(shot.pixel(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

class ScaledDisplay : public ProgramOnDisplay {
protected:
    ScaledDisplay() : ProgramOnDisplay(VirtualDisplay::Setup{kDpi}) {}

    const LayoutScale scale_{kDpi};
};

TEST_F(ScaledDisplay, ShowsEverythingWholeAndDrawsInRealPixels) {
    const LayoutPlaces& places = FigurasWindow::Places();
    // No window manager, so no frame: the window is its client area.
    const QSize outer = places.Form1.size();
    EXPECT_EQ(window_->Geometry().size(),
              QSize(scale_.Edge(outer.width()), scale_.Edge(outer.height())));

    ClickAt({scale_.Of(FigurasWindow::ItemButton(FigurasWindow::Kind::Retangulo)), QSize{1, 1}});
    const QRect topo = scale_.Of(places.pnFigura, places.edTopo);
    ASSERT_TRUE(WaitFor([&](const QImage& shot) {
        return shot.pixel(window_->OnScreen(topo.center())) != Face()
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << "the entry panel did not show";
    }));
    const QImage shot = last_;

    // Nothing reaches the right and bottom edges, where scroll bars would be.
    const QRect client(QPoint(0, 0), window_->Geometry().size());
    const int strip = 24;
    EXPECT_TRUE(
        Uniform(shot, window_->OnScreen(client.adjusted(client.width() - strip, 0, 0, 0)), Face()))
        << "right edge";
    EXPECT_TRUE(
        Uniform(shot, window_->OnScreen(client.adjusted(0, client.height() - strip, 0, 0)), Face()))
        << "bottom edge";

    // Each caption stands whole inside its control: the labels' flush right
    // in their boxes, the buttons' inside their bevels.
    const struct {
        const char* text;
        QRect area;
        bool label;
    } captions[] = {
        {"Topo:", scale_.Of(places.pnFigura, places.lbTopo), true},
        {"Esquerda:", scale_.Of(places.pnFigura, places.lbEsquerda), true},
        {"Largura:", scale_.Of(places.pnFigura, places.lbLargura), true},
        {"Altura:", scale_.Of(places.pnFigura, places.lbAltura), true},
        {"Colorir", scale_.Of(places.btColorir).adjusted(3, 3, -3, -3), false},
        {"Desenhar", scale_.Of(places.btDesenhar).adjusted(3, 3, -3, -3), false},
    };
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10 * kDpi / 96);
    for (const auto& caption : captions) {
        const QRect area = window_->OnScreen(caption.area);
        const auto [first, last] = InkColumns(shot, area);
        const int drawn = QFontMetrics(font).boundingRect(QLatin1String(caption.text)).width();
        EXPECT_GT(first, area.left()) << caption.text << " touches its left edge";
        EXPECT_GE(last - first + 1, drawn - 2) << caption.text << " is cut";
        if (caption.label) {
            EXPECT_GE(last, area.right() - 2) << caption.text << " is not flush right";
        }
    }

    // The typical drawing, one pixel to a pixel.
    const QRect boxes[] = {topo, scale_.Of(places.pnFigura, places.edEsquerda),
                           scale_.Of(places.pnFigura, places.edLargura),
                           scale_.Of(places.pnFigura, places.edAltura)};
    const char* texts[] = {"10", "20", "30", "40"};
    for (int i = 0; i < 4; ++i) {
        ClickAt(boxes[i]);
        display_.Key(QStringLiteral("ctrl+a"));
        display_.Type(QLatin1String(texts[i]));
    }
    ClickAt(scale_.Of(places.btDesenhar));
    const QRect picture = scale_.Of(places.pnImagem).adjusted(1, 1, -1, -1);
    const ExpectedPicture expected = ExpectedPicture(picture.width(), picture.height())
                                         .Rectangle(20, 10, 50, 50, clBlack, clBlack);
    EXPECT_TRUE(WaitFor(
        [&](const QImage& seen) { return Matches(*window_->Picture(seen, picture), expected); }));
}

} // namespace
