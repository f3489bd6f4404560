#include "platform/controls/Control.h"

#include "platform/controls/WinControl.h"
#include "platform/rtl/MulDiv.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>

namespace {

// Qt tells a control's widget when one of its shortcuts is typed: Alt and a
// caption's letter, which Qt grabs for buttons and labels, or a letter alone,
// which the form grabs. Each goes to the top control, the form, which finds
// the control that answers to the letter: one rule for every accelerator,
// whoever grabbed it.
class AcceleratorRelay : public QObject {
public:
    AcceleratorRelay(TControl& control, QWidget& widget) : QObject(&widget), control_(control) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) {
            return false;
        }
        TControl* top = &control_;
        while (top->Parent() != nullptr) {
            top = top->Parent();
        }
        const QKeyCombination typed = static_cast<QShortcutEvent*>(event)->key()[0];
        top->PressAccelerator(QKeyEvent(QEvent::KeyPress, typed.key(), typed.keyboardModifiers()));
        return true;
    }

private:
    TControl& control_;
};

} // namespace

TControl::TControl(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {
    new AcceleratorRelay(*this, *widget_); // the widget, its Qt parent, owns it
    // A control has the bounds it is given, right after it joins its parent;
    // shown before that, the toolkit would first measure its contents for a
    // size of its own, only to throw it away.
    widget_->setAttribute(Qt::WA_Resized);
}

TControl::~TControl() {
    // What the control owns lives in its widget; it must go before the widget does.
    DestroyComponents();
    if (parent_ != nullptr) {
        parent_->RemoveControl(*this);
    }
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) {
        return;
    }
    if (parent_ != nullptr) {
        parent_->RemoveControl(*this);
    }
    parent_ = parent;
    widget_->setParent(parent != nullptr ? parent->ClientWidget() : nullptr);
    // A widget given a parent is hidden until told otherwise.
    widget_->setVisible(visible_ && parent != nullptr);
    if (parent_ != nullptr) {
        parent_->InsertControl(*this);
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const QRect bounds(left, top, width, height);
    if (bounds == widget_->geometry()) {
        return;
    }
    const bool resized = bounds.size() != widget_->size();
    widget_->setGeometry(bounds);
    if (resized) {
        Resized();
    }
    if (parent_ != nullptr) {
        parent_->ControlChanged(*this);
    }
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_ != nullptr) {
        parent_->Realign();
    }
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    // Without a parent the widget would become a window of its own.
    if (parent_ != nullptr) {
        widget_->setVisible(visible);
        parent_->ControlChanged(*this);
    }
}

bool TControl::CanFocus() const {
    return widget_->isVisible() && widget_->isEnabled();
}

void TControl::ChangeScale(int numerator, int denominator) {
    if (align_ != TAlign::alNone) {
        return;
    }
    // Edges are scaled, not sizes, so that controls that met still meet.
    const int left = MulDiv(Left(), numerator, denominator);
    const int top = MulDiv(Top(), numerator, denominator);
    const int right = MulDiv(Left() + Width(), numerator, denominator);
    const int bottom = MulDiv(Top() + Height(), numerator, denominator);
    SetBounds(left, top, right - left, ScaledHeight(bottom - top));
}

bool TControl::IsAccelerator(const QKeyEvent& key, const std::string& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(QString::fromStdString(caption));
    return !mnemonic.isEmpty() && mnemonic[0].key() == key.key();
}
