#include "platform/controls/WinControl.h"

#include <algorithm>

TWinControl::~TWinControl() {
    // A child's widget is its control's alone: taken out of this widget before
    // it goes, it is not deleted a second time by Qt, whatever the order in
    // which the controls are destroyed.
    for (TControl* control : controls_) {
        control->widget_->setParent(nullptr);
        control->parent_ = nullptr;
    }
}

std::vector<QWidget*> TWinControl::FocusWidgets() {
    if (Widget()->focusPolicy() == Qt::NoFocus) {
        return {};
    }
    return {Widget()};
}

void TWinControl::Realign() {
    const QRect area = AlignRect();
    for (TControl* control : controls_) {
        if (control->Align() == TAlign::alClient) {
            control->SetBounds(area.x(), area.y(), area.width(), area.height());
        }
    }
}

void TWinControl::ChangeScale(int numerator, int denominator) {
    TControl::ChangeScale(numerator, denominator);
    ScaleControls(numerator, denominator);
}

void TWinControl::ScaleControls(int numerator, int denominator) {
    for (TControl* control : controls_) {
        control->ChangeScale(numerator, denominator);
    }
}

void TWinControl::ControlChanged(TControl&) {}

void TWinControl::InsertControl(TControl& control) {
    controls_.push_back(&control);
    if (control.Align() != TAlign::alNone) {
        Realign();
    }
}

void TWinControl::RemoveControl(TControl& control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
}
