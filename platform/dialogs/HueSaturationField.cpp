/*
 * Paints a plane of hues and saturations with a cross on the current pair, and turns mouse and
 * arrow keys into a new pair. User input ends in Move, which stores the pair through
 * SetHueSaturation and then emits Changed; a caller that uses SetHueSaturation directly gets the
 * repaint without the signal. The colours are computed in resizeEvent and kept in an image, so
 * painting only copies pixels and moving the cross never recomputes them.
 */
#include "platform/dialogs/HueSaturationField.h"

#include "platform/controls/Accessible.h"
#include "platform/dialogs/FocusFrame.h"

#include "platform/dialogs/Hls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// At luminance 120 a full saturation of 240 spreads the channels over the whole 0 to 240 range, so
// the top row shows the pure hues.
constexpr int kFieldLuminance = kHlsMax / 2;
constexpr int kBorder = 2;
// The cross: four arms of a three-pixel pen around a gap at its centre.
constexpr int kCrossGap = 3;
constexpr int kCrossArm = 6;
constexpr int kCrossPen = 3;

// Maps a value of 0 to from - 1 onto 0 to `to`, rounded to the nearest: `from` is a count, `to`
// the largest result. Scale(120, 240, 200) is (24000 + 119) / 239 = 100. A count of one or less
// gives 0 instead of dividing by zero.
int Scale(int value, int from, int to) {
    return from <= 1 ? 0 : (value * to + (from - 1) / 2) / (from - 1);
}

// Named by its interface, so that it tells nothing while it is not shown.
class AccessibleField : public QAccessibleWidget {
public:
    explicit AccessibleField(HueSaturationField* field)
        : QAccessibleWidget(field, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<HueSaturationField*>(widget())->Name()
                                      : QAccessibleWidget::text(t);
    }
};

} // namespace

HueSaturationField::HueSaturationField(const ChooserTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
    UseAccessibleInterface<HueSaturationField, AccessibleField>();
    // Focus comes by click as well as by Tab, so the arrow keys work right after the cross is
    // placed with the mouse.
    setFocusPolicy(Qt::StrongFocus);
}

QString HueSaturationField::Name() const {
    return QString::fromUtf8(texts_.hueSaturation).arg(hue_).arg(saturation_);
}

// Call it after the members are set, since the name is built from them.
void HueSaturationField::TellRenamed() {
    if (isVisible()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void HueSaturationField::SetHueSaturation(int hue, int saturation) {
    hue = std::clamp(hue, 0, kHueSteps - 1);
    saturation = std::clamp(saturation, 0, kHlsMax);
    if (hue == hue_ && saturation == saturation_) {
        return;
    }
    // Only the old cross and the new one change, as the toolkit's scribble
    // example repaints: the whole field would cost every motion of a drag.
    const QRect before = CrossBounds();
    // CrossBounds() reads these members, so the old bounds had to be taken before this assignment;
    // otherwise the old cross would stay on screen.
    hue_ = hue;
    saturation_ = saturation;
    TellRenamed();
    update(before);
    update(CrossBounds());
}

QSize HueSaturationField::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 11, line * 10};
}

QRect HueSaturationField::Spectrum() const {
    return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

void HueSaturationField::resizeEvent(QResizeEvent*) {
    const QRect area = Spectrum();
    spectrum_ = QImage(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        // The top row is saturation 240 and the bottom row 0, hence the subtraction.
        const int saturation = kHlsMax - Scale(y, area.height(), kHlsMax);
        auto* line = reinterpret_cast<QRgb*>(spectrum_.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const TColor c =
                RgbFromHls({Scale(x, area.width(), kHueSteps - 1), saturation, kFieldLuminance});
            line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
}

// The inverse of MoveTo. Hue has 240 values (0 to 239), but saturation has 241 (0 to 240), hence
// the extra one in its count. In an area 201 pixels wide, hue 120 lands 100 pixels from the left
// edge.
QPoint HueSaturationField::Cross() const {
    const QRect area = Spectrum();
    return {area.left() + Scale(hue_, kHueSteps, area.width() - 1),
            area.top() + Scale(kHlsMax - saturation_, kHlsMax + 1, area.height() - 1)};
}

QRect HueSaturationField::CrossBounds() const {
    // The arms' ends and the pen's square caps, with a pixel to spare.
    const int reach = kCrossGap + kCrossArm + kCrossPen;
    return QRect(Cross() - QPoint(reach, reach), Cross() + QPoint(reach, reach));
}

void HueSaturationField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = Spectrum();
    const QRect dirty = event->rect();
    painter.fillRect(dirty, palette().color(QPalette::Mid));
    const QRect spectrum = dirty & area;
    // Source and target have the same size, so nothing is scaled and only the damaged part is
    // copied.
    painter.drawImage(spectrum, spectrum_, spectrum.translated(-area.topLeft()));

    const QPoint cross = Cross();
    const int x = cross.x();
    const int y = cross.y();
    // Near an edge the arms would run over the border; the clip cuts them off, and is lifted again
    // for the focus frame, which surrounds the whole widget.
    painter.setClipRect(area);
    painter.setPen(QPen(Qt::black, kCrossPen));
    painter.drawLine(x - kCrossGap - kCrossArm, y, x - kCrossGap, y);
    painter.drawLine(x + kCrossGap, y, x + kCrossGap + kCrossArm, y);
    painter.drawLine(x, y - kCrossGap - kCrossArm, x, y - kCrossGap);
    painter.drawLine(x, y + kCrossGap, x, y + kCrossGap + kCrossArm);
    painter.setClipping(false);

    DrawFocusFrame(*this, painter, rect());
}

// Clamping comes before the comparison, so an arrow key pressed at an edge changes nothing and
// emits nothing. Hue stops at 0 and 239 rather than wrapping round.
void HueSaturationField::Move(int hue, int saturation) {
    hue = std::clamp(hue, 0, kHueSteps - 1);
    saturation = std::clamp(saturation, 0, kHlsMax);
    if (hue == hue_ && saturation == saturation_) {
        return;
    }
    SetHueSaturation(hue, saturation);
    emit Changed(hue_, saturation_);
}

// A drag beyond the area is held at its edge. With a height of 201, a point 50 pixels down gives
// 240 - 60 = saturation 180.
void HueSaturationField::MoveTo(QPoint at) {
    const QRect area = Spectrum();
    const int x = std::clamp(at.x() - area.left(), 0, area.width() - 1);
    const int y = std::clamp(at.y() - area.top(), 0, area.height() - 1);
    Move(Scale(x, area.width(), kHueSteps - 1), kHlsMax - Scale(y, area.height(), kHlsMax));
}

void HueSaturationField::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        MoveTo(event->position().toPoint());
    }
}

void HueSaturationField::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no button of its own, so the held buttons are tested here, unlike in the
    // press handler.
    if (event->buttons() & Qt::LeftButton) {
        MoveTo(event->position().toPoint());
    }
}

void HueSaturationField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        Move(hue_ - 1, saturation_);
        break;
    case Qt::Key_Right:
        Move(hue_ + 1, saturation_);
        break;
    case Qt::Key_Up:
        Move(hue_, saturation_ + 1);
        break;
    case Qt::Key_Down:
        Move(hue_, saturation_ - 1);
        break;
    default:
        // The base class ignores the event, which lets keys such as Enter and Escape reach the
        // dialog.
        QWidget::keyPressEvent(event);
    }
}
