/*
 * Paints a column of luminances for the current hue and saturation, with an arrow at the current
 * level, and presents it to screen readers as a slider. Mouse, keys and a screen reader's own
 * changes meet in Move, which clamps, stores, repaints and emits Changed. SetHls is the way in for
 * the owner and does not emit. Painting and hit-testing share the geometry from Bar().
 */
#include "platform/dialogs/LuminanceBar.h"

#include "platform/controls/Accessible.h"
#include "platform/dialogs/FocusFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

class AccessibleLuminanceBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleLuminanceBar(LuminanceBar* bar)
        : QAccessibleWidget(bar, QAccessible::Slider) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Bar().Name() : QAccessibleWidget::text(t);
    }

    // The value interface is a second base at its own address within the object, so the cast must
    // come before the pointer turns into void*.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Bar().Luminance(); }
    // Takes the same path as a drag: the value is clamped and Changed is emitted.
    void setCurrentValue(const QVariant& value) override { Bar().Move(value.toInt()); }
    QVariant maximumValue() const override { return kHlsMax; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    LuminanceBar& Bar() const { return static_cast<LuminanceBar&>(*widget()); }
};

} // namespace

LuminanceBar::LuminanceBar(const ChooserTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
    UseAccessibleInterface<LuminanceBar, AccessibleLuminanceBar>();
    setFocusPolicy(Qt::StrongFocus);
}

void LuminanceBar::SetHls(Hls hls) {
    hls.luminance = std::clamp(hls.luminance, 0, kHlsMax);
    if (hls == hls_) {
        return;
    }
    // A new hue or saturation recolours the column but leaves the slider's value alone, so it is
    // repainted without being announced.
    const bool moved = hls.luminance != hls_.luminance;
    hls_ = hls;
    update();
    if (moved) {
        TellScreenReaders();
    }
}

QSize LuminanceBar::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 2, line * 10};
}

// Leaves room for the arrow on the right. At 40 by 200 the arrow allowance is 14, and the bar is
// 20 wide and 196 high. The minimum of 1 keeps the bar from being empty in a tiny widget.
QRect LuminanceBar::Bar() const {
    const int arrow = height() / 20 + 4;
    return {2, 2, std::max(1, width() - arrow - 6), std::max(1, height() - 4)};
}

int LuminanceBar::YOf(int luminance) const {
    const QRect bar = Bar();
    return bar.top() + ((kHlsMax - luminance) * (bar.height() - 1) + kHlsMax / 2) / kHlsMax;
}

// Not an exact inverse of YOf when there are fewer rows than the 241 levels. With 196 rows
// starting at y 2, luminance 120 is drawn at y 100, but a click there gives 240 - 121 = 119.
int LuminanceBar::LuminanceAt(int y) const {
    const QRect bar = Bar();
    const int from = std::clamp(y - bar.top(), 0, bar.height() - 1);
    return kHlsMax - (from * kHlsMax + (bar.height() - 1) / 2) / std::max(1, bar.height() - 1);
}

void LuminanceBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect bar = Bar();
    painter.fillRect(bar.adjusted(-1, -1, 1, 1), palette().color(QPalette::Mid));
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        // The same rounding as in LuminanceAt, so a click picks the luminance painted in that row;
        // change both together.
        const int luminance = kHlsMax - ((y - bar.top()) * kHlsMax + (bar.height() - 1) / 2) /
                                            std::max(1, bar.height() - 1);
        const TColor c = RgbFromHls({hls_.hue, hls_.saturation, luminance});
        painter.fillRect(bar.left(), y, bar.width(), 1,
                         QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    }

    // The arrow points at the bar from the right.
    const int y = YOf(hls_.luminance);
    const int tip = bar.right() + 3;
    // The arrow fills what is left to the right edge: 15 pixels in the 40 by 200 case.
    const int size = width() - tip - 1;
    const QPoint arrow[] = {{tip, y}, {tip + size, y - size}, {tip + size, y + size}};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    painter.drawPolygon(arrow, 3);

    DrawFocusFrame(*this, painter, rect());
}

// The level is stored before Changed goes out, so a slot that reads the bar sees the new value. At
// either end a further step is silent.
void LuminanceBar::Move(int luminance) {
    luminance = std::clamp(luminance, 0, kHlsMax);
    if (luminance == hls_.luminance) {
        return;
    }
    hls_.luminance = luminance;
    update();
    TellScreenReaders();
    emit Changed(luminance);
}

void LuminanceBar::TellScreenReaders() {
    if (!isVisible()) {
        return;
    }
    QAccessibleValueChangeEvent event(this, hls_.luminance);
    QAccessible::updateAccessibility(&event);
}

void LuminanceBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // On a press, buttons() already includes the button just pressed, so the check in the move
        // handler passes.
        mouseMoveEvent(event);
    }
}

void LuminanceBar::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    // Only the height counts, so a drag may stray sideways off the bar.
    Move(LuminanceAt(event->position().toPoint().y()));
}

void LuminanceBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        // Single steps reach the levels that share a row and cannot be picked with the mouse.
        Move(hls_.luminance + 1);
        break;
    case Qt::Key_Down:
        Move(hls_.luminance - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
