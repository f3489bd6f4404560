#include "platform/controls/Image.h"

#include "support/ExpectedPicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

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

} // namespace
