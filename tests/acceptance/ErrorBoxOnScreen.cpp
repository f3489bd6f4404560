#include "tests/acceptance/ErrorBoxOnScreen.h"

#include "platform/forms/ErrorBox.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QApplication>
#include <QPushButton>

testing::AssertionResult ShowsErrorBox(const QImage& seen, const QString& shown) {
    ErrorBox expected;
    // In the main window's font, as the program's every window.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    expected.setFont(font);
    expected.SetMessage(shown, QRect(0, 0, VirtualDisplay::kWidth, VirtualDisplay::kHeight));
    expected.show();
    // Showing posts the layout's work; the real box had its event loop do it.
    QApplication::processEvents();
    const QImage drawn = expected.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int aboveButton = expected.OkButton().geometry().top();
    if (seen.size() != drawn.size()) {
        return testing::AssertionFailure()
               << "the box is " << seen.width() << " x " << seen.height()
               << ", one with the message " << drawn.width() << " x " << drawn.height();
    }
    for (int y = 0; y < aboveButton; ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (seen.pixel(x, y) != drawn.pixel(x, y)) {
                return testing::AssertionFailure()
                       << "the box does not show the message: it differs first at (" << x << ", "
                       << y << ")";
            }
        }
    }
    return testing::AssertionSuccess();
}
