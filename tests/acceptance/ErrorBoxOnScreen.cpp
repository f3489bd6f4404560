/*
 * Checks an error box seen on the screen against the program's own ErrorBox class, drawn in the
 * test's process. Both public functions draw that reference anew through DrawErrorBox() and look
 * only at the rows above its button. Being widgets, the boxes need a QApplication to exist first.
 */
#include "tests/acceptance/ErrorBoxOnScreen.h"

#include "platform/forms/ErrorBox.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QApplication>
#include <QPushButton>

namespace {

struct DrawnBox {
    QImage image;
    int aboveButton;
};

DrawnBox DrawErrorBox(const QString& shown) {
    ErrorBox expected;
    // In the main window's font, as the program's every window.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    expected.setFont(font);
    // The font is set before the message, so that a size worked out from the text is worked out in
    // the font of the real box.
    expected.SetMessage(shown, QRect(0, 0, VirtualDisplay::kWidth, VirtualDisplay::kHeight));
    expected.show();
    // Showing posts the layout's work; the real box had its event loop do it.
    QApplication::processEvents();
    // Without an alpha channel every pixel reads as opaque, so a comparison of whole QRgb values
    // turns on the colour alone.
    return {expected.grab().toImage().convertToFormat(QImage::Format_RGB32),
            expected.OkButton().geometry().top()};
}

} // namespace

QImage ExpectedErrorBox(const QString& shown) {
    const DrawnBox drawn = DrawErrorBox(shown);
    return drawn.image.copy(0, 0, drawn.image.width(), drawn.aboveButton);
}

testing::AssertionResult ShowsErrorBox(const QImage& seen, const QString& shown) {
    const DrawnBox drawn = DrawErrorBox(shown);
    // The whole size is compared, button included, and comes first: the loops below read both
    // images at the same coordinates and rely on it to stay inside `seen`.
    if (seen.size() != drawn.image.size()) {
        return testing::AssertionFailure()
               << "the box is " << seen.width() << " x " << seen.height()
               << ", one with the message " << drawn.image.width() << " x " << drawn.image.height();
    }
    for (int y = 0; y < drawn.aboveButton; ++y) {
        for (int x = 0; x < drawn.image.width(); ++x) {
            if (seen.pixel(x, y) != drawn.image.pixel(x, y)) {
                return testing::AssertionFailure()
                       << "the box does not show the message: it differs first at (" << x << ", "
                       << y << ")";
            }
        }
    }
    return testing::AssertionSuccess();
}
