#include "platform/controls/WinControl.h"

#include <algorithm>

void TWinControl::Realign() {
    const QRect area = AlignRect();
    for (TControl* control : controls_) {
        if (control->Align() == TAlign::alClient) {
            control->SetBounds(area.x(), area.y(), area.width(), area.height());
        }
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
