#include "platform/dialogs/Swatch.h"

#include "platform/dialogs/FocusFrame.h"

#include <QPainter>

Swatch::Swatch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setAccessibleName(Describe(color_));
}

void Swatch::SetColor(TColor color) {
    color &= clWhite;
    if (color == color_) {
        return;
    }
    color_ = color;
    setAccessibleName(Describe(color_));
    update();
}

QSize Swatch::sizeHint() const {
    const int height = fontMetrics().height() + 4;
    return {height + height / 4, height};
}

QString Swatch::Describe(TColor color) {
    return QStringLiteral("Red %1, green %2, blue %3")
        .arg(GetRValue(color))
        .arg(GetGValue(color))
        .arg(GetBValue(color));
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    // The chosen swatch gets a ring in the text colour; the others leave that ring blank.
    if (isChecked()) {
        painter.fillRect(outer, palette().color(QPalette::WindowText));
        painter.fillRect(outer.adjusted(2, 2, -2, -2), palette().color(QPalette::Window));
    }
    const QRect well = outer.adjusted(3, 3, -3, -3);
    painter.fillRect(well, palette().color(QPalette::Mid));
    painter.fillRect(well.adjusted(1, 1, -1, -1),
                     QColor(GetRValue(color_), GetGValue(color_), GetBValue(color_)));
    DrawFocusFrame(*this, painter, outer.adjusted(1, 1, -1, -1));
}
