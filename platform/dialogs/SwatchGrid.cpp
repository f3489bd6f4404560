/*
 * Lays swatches out in rows and keeps at most one of them checked. Clicks and arrow keys both end
 * in Pick, which updates the choice through SetSelected and then raises Picked; code that calls
 * SetSelected directly changes the choice silently. The index in selected_ is the source from
 * which the check marks and the Tab stop are set again on each change.
 */
#include "platform/dialogs/SwatchGrid.h"

#include "platform/controls/Accessible.h"
#include "platform/dialogs/Swatch.h"

#include <QGridLayout>
#include <QKeyEvent>

#include <optional>

namespace {

// How far an arrow key moves along the grid; nothing for other keys.
std::optional<int> ArrowStep(int key, int columns) {
    switch (key) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
        return -columns;
    case Qt::Key_Down:
        return columns;
    default:
        return std::nullopt;
    }
}

} // namespace

SwatchGrid::SwatchGrid(int columns, std::span<const TColor> colors, const ChooserTexts& texts,
                       const QString& role, QWidget* parent)
    : QWidget(parent), columns_(columns) {
    UseAccessibleInterface<SwatchGrid, AccessibleWithRole<QAccessible::List>>();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
        auto* swatch = new Swatch(texts, this);
        swatch->SetColor(colors[i]);
        swatch->SetDescription(role + QString::number(i + 1));
        swatch->installEventFilter(this);
        // A click on the chosen swatch has already toggled it off when clicked arrives; Pick
        // checks it again, so a click cannot clear the choice.
        connect(swatch, &Swatch::clicked, this, [this, i] { Pick(i); });
        // With 8 columns, index 10 lands in row 1, column 2. The column count must not be zero.
        layout->addWidget(swatch, i / columns_, i % columns_);
        swatches_.push_back(swatch);
    }
    UpdateTabStop();
}

TColor SwatchGrid::ColorAt(int index) const {
    return swatches_.at(index)->Color();
}

void SwatchGrid::SetColorAt(int index, TColor color) {
    swatches_.at(index)->SetColor(color);
}

void SwatchGrid::SetSelected(int index) {
    // An index out of range clears the choice instead of failing, unlike ColorAt and SetColorAt,
    // where at() throws.
    if (index < -1 || index >= Count()) {
        index = -1;
    }
    selected_ = index;
    for (int i = 0; i < Count(); ++i) {
        swatches_[i]->setChecked(i == selected_);
    }
    UpdateTabStop();
}

void SwatchGrid::Pick(int index) {
    SetSelected(index);
    emit Picked(index);
}

bool SwatchGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto at = std::find(swatches_.begin(), swatches_.end(), watched);
    // Arrows on the keypad carry KeypadModifier and still count; with Shift, Ctrl or Alt the key
    // is left to the swatch.
    if (at == swatches_.end() || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QWidget::eventFilter(watched, event);
    }
    const std::optional<int> step = ArrowStep(key->key(), columns_);
    if (!step) {
        return QWidget::eventFilter(watched, event);
    }
    // With 8 columns and 16 swatches, Right from 7 gives 8, the next row's first, while Down from
    // 10 gives 18 and moves nothing.
    const int to = static_cast<int>(at - swatches_.begin()) + *step;
    // Left and Right run on into the next row; every arrow stops at the grid's ends.
    if (to >= 0 && to < Count()) {
        Pick(to);
        swatches_[to]->setFocus(Qt::OtherFocusReason);
    }
    // Arrows are consumed even at the ends, or the button's own arrow handling could move the
    // focus without the choice.
    return true;
}

void SwatchGrid::UpdateTabStop() {
    const int stop = selected_ >= 0 ? selected_ : 0;
    for (int i = 0; i < Count(); ++i) {
        // ClickFocus takes the other swatches out of the Tab order, yet they still accept the
        // focus from a click or from setFocus.
        swatches_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (!swatches_.empty()) {
        // A label's mnemonic lands on the stop, as Tab would.
        setFocusProxy(swatches_[stop]);
    }
}
