/*
 * Checks a TImage from three sides: the bitmap behind it, what Qt repaints on screen, and what a
 * screen reader is told. There is no bitmap until Canvas is first called, and the tests draw
 * through that canvas. An event filter on the widget records its paint events, which come once the
 * event loop runs. A table of drawings compares the accessible name and description, and the texts
 * handed to the speaker, with the expected Portuguese sentences.
 */
#include "platform/controls/Image.h"

#include "support/CaseName.h"
#include "support/ExpectedPicture.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(Image, HasNoPictureAtFirst) {
    TImage image;
    EXPECT_EQ(image.Picture(), nullptr);
}

TEST(Image, FirstCanvasMakesAWhiteBitmapOfTheControlsSizeThen) {
    TImage image;
    image.SetBounds(1, 1, 215, 151);
    TCanvas& canvas = image.Canvas();
    ASSERT_NE(image.Picture(), nullptr);
    EXPECT_TRUE(Matches(*image.Picture(), ExpectedPicture(215, 151)));

    // Later requests keep that bitmap, whatever the control's size has become.
    image.SetBounds(0, 0, 50, 40);
    EXPECT_EQ(&image.Canvas(), &canvas);
    EXPECT_EQ(image.Picture()->Width(), 215);
}

// What Qt paints of the widget, and how often.
class PaintWatcher : public QObject {
public:
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // False lets the event go on to the widget, which still has to paint itself.
        return false;
    }
};

class ShownImage : public testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 200);
        // From here on the window is the widget's parent, and a parent deletes its children when
        // it is destroyed. Members are destroyed in reverse order, so image, declared after
        // window, goes first.
        image.Widget()->setParent(&window);
        image.SetBounds(10, 10, 40, 30);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Installed only after the window is exposed, so that the paints up to then are not
        // counted.
        image.Widget()->installEventFilter(&watcher);
    }

    QWidget window;
    TImage image;
    PaintWatcher watcher;
};

TEST_F(ShownImage, DrawingSchedulesARepaintThatShowsThePicture) {
    image.Canvas().Brush().SetColor(clRed);
    image.Canvas().Rectangle(5, 5, 20, 15);
    // The paint comes from the event loop, after the drawing code has returned.
    EXPECT_EQ(watcher.paints, 0);
    QCoreApplication::processEvents();
    EXPECT_GE(watcher.paints, 1);

    const QImage shown = image.Widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));
    // Right and bottom lie outside the rectangle: it covers x 5 to 19 and y 5 to 14, so the pixel
    // at 20, 15 is still white.
    EXPECT_EQ(shown.pixelColor(20, 15), QColor(Qt::white));
}

// Once the picture shows, a rectangle repaints the pixels it covers on it
// and no others.
TEST_F(ShownImage, ARectangleRepaintsOnlyWhatItCovers) {
    struct Case {
        int x1, y1, x2, y2;
        QRect repainted;
    };
    // Corners in reverse order are sorted: 25, 30 to 35, 20 covers 10 by 10 pixels from 25, 20.
    // The control is 40 by 30, so 30, 20 to 100, 100 is cut to 10 by 10, and a rectangle wholly
    // outside repaints nothing.
    const Case cases[] = {
        {5, 5, 20, 15, QRect(5, 5, 15, 10)},
        {25, 30, 35, 20, QRect(25, 20, 10, 10)},
        {30, 20, 100, 100, QRect(30, 20, 10, 10)},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, QRect(0, 0, 40, 30)},
        {50, 50, 60, 60, QRect()},
    };
    // The first call makes the picture, and the paint that follows must be over before the cases
    // start, or it would be counted as theirs.
    image.Canvas();
    QTRY_VERIFY(watcher.paints > 0);
    for (const Case& c : cases) {
        QCoreApplication::processEvents();
        watcher.painted = QRegion();
        image.Canvas().Rectangle(c.x1, c.y1, c.x2, c.y2);
        QCoreApplication::processEvents();
        EXPECT_EQ(watcher.painted.boundingRect(), c.repainted) << c.x1 << ", " << c.y1;
        // The bounding rectangle alone would not show a repaint split into pieces with gaps
        // between them.
        EXPECT_LE(watcher.painted.rectCount(), 1) << c.x1 << ", " << c.y1;
    }
}

QAccessibleInterface* Heard(TImage& image) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(image.Widget());
    EXPECT_NE(heard, nullptr);
    return heard;
}

TEST(Image, IsHeardAsANamedPictureWithNothingDrawnYet) {
    TImage image;
    QAccessibleInterface* heard = Heard(image);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->role(), QAccessible::Graphic);
    EXPECT_EQ(heard->text(QAccessible::Name), "Imagem");
    EXPECT_EQ(heard->text(QAccessible::Description), "Nenhum desenho na imagem");
}

// What has been drawn on the picture, and how a screen reader hears it then:
// as the picture's description and, once per drawing, as what is said.
struct Drawing {
    const char* what;
    std::function<void(TCanvas&)> draw;
    std::string description;
    std::vector<std::string> said;
};

class ImageDescription : public testing::TestWithParam<Drawing> {};

TEST_P(ImageDescription, TellsTheLastDrawingAndHowManyThereAre) {
    TImage image;
    image.SetBounds(0, 0, 215, 151);
    std::vector<std::string> said;
    // Set before anything is drawn, so that the first drawing is heard too. The lambda keeps
    // references to said and image, both of which live to the end of the test.
    image.SetSpeaker([&](QWidget& picture, const std::string& text) {
        EXPECT_EQ(&picture, image.Widget());
        said.push_back(text);
    });
    GetParam().draw(image.Canvas());
    EXPECT_EQ(Heard(image)->text(QAccessible::Description).toStdString(), GetParam().description);
    EXPECT_EQ(said, GetParam().said);
    // The name carries it too, so that the picture is heard again whenever
    // the reader is on it (flat review, Where am I), though it is no Tab stop.
    EXPECT_EQ(Heard(image)->text(QAccessible::Name).toStdString(),
              said.empty() ? std::string("Imagem") : "Imagem: " + said.back());
}

// The two escaped bytes are the UTF-8 form of an a with a circumflex.
const std::string kRetangulo = "Ret\xC3\xA2ngulo desenhado em ";

INSTANTIATE_TEST_SUITE_P(
    Table, ImageDescription,
    testing::Values(
        Drawing{"canvas_only", [](TCanvas&) {}, "Nenhum desenho na imagem", {}},
        Drawing{"one_black",
                [](TCanvas& c) {
                    c.Brush().SetColor(clBlack);
                    c.Rectangle(20, 10, 50, 50);
                },
                kRetangulo + "esquerda 20, topo 10, largura 30, altura 40, cor preta; "
                             "1 desenho na imagem",
                {kRetangulo + "esquerda 20, topo 10, largura 30, altura 40, cor preta; "
                              "1 desenho na imagem"}},
        Drawing{"two_the_last_orange",
                [](TCanvas& c) {
                    c.Rectangle(0, 0, 5, 5);
                    c.Brush().SetColor(RGB(255, 128, 0));
                    // Width is 65536 - 65535 = 1 and height 65537 - 2 = 65535. This colour is told
                    // by its three parts, while the first rectangle, drawn before the brush was
                    // set, is told as white.
                    c.Rectangle(65535, 2, 65536, 65537);
                },
                kRetangulo + "esquerda 65535, topo 2, largura 1, altura 65535, "
                             "cor vermelho 255, verde 128, azul 0; 2 desenhos na imagem",
                {kRetangulo + "esquerda 0, topo 0, largura 5, altura 5, cor branca; "
                              "1 desenho na imagem",
                 kRetangulo + "esquerda 65535, topo 2, largura 1, altura 65535, "
                              "cor vermelho 255, verde 128, azul 0; 2 desenhos na imagem"}},
        Drawing{"corners_reversed_off_the_picture",
                [](TCanvas& c) {
                    c.Brush().SetColor(RGB(0, 0, 128));
                    // Left is the smaller of -5 and -40, width -5 + 40 = 35, top 200 and height
                    // 300 - 200 = 100. It counts as a drawing though it lies wholly off the
                    // picture.
                    c.Rectangle(-5, 300, -40, 200);
                },
                kRetangulo + "esquerda -40, topo 200, largura 35, altura 100, cor azul-marinho; "
                             "1 desenho na imagem",
                {kRetangulo + "esquerda -40, topo 200, largura 35, altura 100, "
                              "cor azul-marinho; 1 desenho na imagem"}},
        Drawing{"empty",
                [](TCanvas& c) { c.Rectangle(7, 8, 7, 8); },
                kRetangulo + "esquerda 7, topo 8, largura 0, altura 0, cor branca; "
                             "1 desenho na imagem",
                {kRetangulo + "esquerda 7, topo 8, largura 0, altura 0, cor branca; "
                              "1 desenho na imagem"}},
        Drawing{"clear_brush",
                [](TCanvas& c) {
                    // A clear brush paints no colour, so the text says that there is no fill
                    // instead.
                    c.Brush().SetStyle(TBrushStyle::bsClear);
                    c.Rectangle(1, 2, 3, 4);
                },
                kRetangulo + "esquerda 1, topo 2, largura 2, altura 2, sem preenchimento; "
                             "1 desenho na imagem",
                {kRetangulo + "esquerda 1, topo 2, largura 2, altura 2, sem preenchimento; "
                              "1 desenho na imagem"}}),
    CaseName());

} // namespace
