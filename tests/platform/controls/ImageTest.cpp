#include "platform/controls/Image.h"

#include "support/CaseName.h"
#include "support/ExpectedPicture.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST(Image, DrawingSchedulesARepaintThatShowsThePicture) {
    QWidget window;
    window.resize(300, 200);
    TImage image;
    image.Widget()->setParent(&window);
    image.SetBounds(10, 10, 40, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    image.Widget()->installEventFilter(&counter);

    image.Canvas().Brush().SetColor(clRed);
    image.Canvas().Rectangle(5, 5, 20, 15);
    // The paint comes from the event loop, after the drawing code has returned.
    EXPECT_EQ(counter.paints, 0);
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);

    const QImage shown = image.Widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(20, 15), QColor(Qt::white));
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
    EXPECT_EQ(heard->text(QAccessible::Name), "Picture");
    EXPECT_EQ(heard->text(QAccessible::Description), "No drawing yet");
}

// What has been drawn on the picture, and how a screen reader hears it then.
struct Drawing {
    const char* what;
    std::function<void(TCanvas&)> draw;
    std::string description;
};

class ImageDescription : public testing::TestWithParam<Drawing> {};

TEST_P(ImageDescription, TellsHowManyRectanglesAndTheLastOne) {
    TImage image;
    image.SetBounds(0, 0, 215, 151);
    GetParam().draw(image.Canvas());
    EXPECT_EQ(Heard(image)->text(QAccessible::Description).toStdString(), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImageDescription,
    testing::Values(
        Drawing{"canvas only", [](TCanvas&) {}, "No drawing yet"},
        Drawing{"one black",
                [](TCanvas& c) {
                    c.Brush().SetColor(clBlack);
                    c.Rectangle(20, 10, 50, 50);
                },
                "1 rectangle drawn; the last one at left 20, top 10, width 30, height 40, "
                "filled with red 0, green 0, blue 0"},
        Drawing{"two, the last orange",
                [](TCanvas& c) {
                    c.Rectangle(0, 0, 5, 5);
                    c.Brush().SetColor(RGB(255, 128, 0));
                    c.Rectangle(65535, 2, 65536, 65537);
                },
                "2 rectangles drawn; the last one at left 65535, top 2, width 1, height 65535, "
                "filled with red 255, green 128, blue 0"},
        Drawing{"corners reversed, off the picture",
                [](TCanvas& c) { c.Rectangle(-5, 300, -40, 200); },
                "1 rectangle drawn; the last one at left -40, top 200, width 35, height 100, "
                "filled with red 255, green 255, blue 255"},
        Drawing{"empty", [](TCanvas& c) { c.Rectangle(7, 8, 7, 8); },
                "1 rectangle drawn; the last one at left 7, top 8, width 0, height 0, "
                "filled with red 255, green 255, blue 255"},
        Drawing{"clear brush",
                [](TCanvas& c) {
                    c.Brush().SetStyle(TBrushStyle::bsClear);
                    c.Rectangle(1, 2, 3, 4);
                },
                "1 rectangle drawn; the last one at left 1, top 2, width 2, height 2, not filled"}),
    CaseName());

} // namespace
