#include "tests/acceptance/ExpectedErrorBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QMessageBox>

QImage ExpectedErrorBox(const QString& title, const QString& message) {
    QMessageBox expected(QMessageBox::Critical, title, message, QMessageBox::Ok);
    expected.setTextFormat(Qt::PlainText);
    // In the main window's font, as the program's every window.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    expected.setFont(font);
    expected.show();
    // Showing posts the layout's work; the real box had its event loop do it.
    QApplication::processEvents();
    const QImage drawn = expected.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return drawn.copy(0, 0, drawn.width(),
                      expected.findChild<QDialogButtonBox*>()->geometry().top());
}
