/*
 * Paints one colour well as a button and tells screen readers about it. The accessible class keeps
 * no state of its own: each query reads the button's current colour, description and checked
 * state, and whether it is checkable decides between list item and picture. Changes travel the
 * other way as events, sent when the check toggles or when the colour of a visible swatch changes.
 */
#include "platform/dialogs/Swatch.h"

#include "platform/controls/Accessible.h"
#include "platform/dialogs/FocusFrame.h"

#include <QPainter>

namespace {

class AccessibleSwatch : public QAccessibleWidget {
public:
    explicit AccessibleSwatch(Swatch* swatch) : QAccessibleWidget(swatch) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return Button().Name();
        case QAccessible::Description:
            return Button().Description();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::Role role() const override {
        return Choosable() ? QAccessible::ListItem : QAccessible::Graphic;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = Choosable();
        state.selected = Choosable() && Button().isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Choosable()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && Choosable()) {
            // Goes through click() so that a screen reader's press toggles the button and raises
            // clicked just as the mouse does.
            Button().click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    // The cast holds because the constructor accepts only a Swatch.
    Swatch& Button() const { return static_cast<Swatch&>(*widget()); }
    bool Choosable() const { return Button().isCheckable(); }
};

} // namespace

Swatch::Swatch(const ChooserTexts& texts, QWidget* parent)
    : QAbstractButton(parent), texts_(texts) {
    UseAccessibleInterface<Swatch, AccessibleSwatch>();
    setCheckable(true);
    connect(this, &QAbstractButton::toggled, this, [this] {
        QAccessible::State selected;
        // The event carries which state bits changed, not their new values, so the bit is set for
        // unchecking too.
        selected.selected = true;
        QAccessibleStateChangeEvent event(this, selected);
        QAccessible::updateAccessibility(&event);
    });
}

void Swatch::SetColor(TColor color) {
    // Bits outside clWhite are dropped before comparing, so values that differ only there count as
    // the same colour.
    color &= clWhite;
    if (color == color_) {
        return;
    }
    // Stored before the event goes out, since a reader answering it asks for the name, which is
    // made from color_.
    color_ = color;
    // Heard as it changes where it shows; elsewhere it is read once it shows.
    if (isVisible()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    update();
}

QSize Swatch::sizeHint() const {
    const int height = fontMetrics().height() + 4;
    // A font height of 16 gives a swatch 25 wide and 20 high.
    return {height + height / 4, height};
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    // The chosen swatch gets a ring in the text colour; the others leave that ring blank.
    if (isChecked()) {
        painter.fillRect(outer, palette().color(QPalette::WindowText));
        painter.fillRect(outer.adjusted(2, 2, -2, -2), palette().color(QPalette::Window));
    }
    // Inset by 3, one pixel beyond the ring's 2, so a gap stays between ring and well. With the
    // well's one-pixel edge, a 25 by 20 swatch shows 17 by 12 of colour.
    const QRect well = outer.adjusted(3, 3, -3, -3);
    painter.fillRect(well, palette().color(QPalette::Mid));
    painter.fillRect(well.adjusted(1, 1, -1, -1),
                     QColor(GetRValue(color_), GetGValue(color_), GetBValue(color_)));
    DrawFocusFrame(*this, painter, outer.adjusted(1, 1, -1, -1));
}
