#pragma once

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

// The style's dotted frame round `area`, while `widget` has the focus.
inline void DrawFocusFrame(const QWidget& widget, QPainter& painter, const QRect& area) {
    if (!widget.hasFocus()) {
        return;
    }
    QStyleOptionFocusRect focus;
    focus.initFrom(&widget);
    focus.rect = area;
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &widget);
}
