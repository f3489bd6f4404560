#pragma once

#include "platform/controls/Control.h"

#include <QRect>

#include <vector>

// A control that can hold other controls and take the keyboard focus.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;

    // Where child controls live; the control's own widget unless it scrolls.
    virtual QWidget* ClientWidget() const { return Widget(); }
    // The part of the client area that aligned children fill.
    virtual QRect AlignRect() const { return ClientWidget()->rect(); }

    // Child controls in the order they were put in.
    const std::vector<TControl*>& Controls() const { return controls_; }

    // The widgets of this control that Tab may stop at, in order.
    virtual std::vector<QWidget*> FocusWidgets() const;

    // Place among the parent's focus stops; stops are visited lowest first.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    void Realign();

protected:
    void Resized() override { Realign(); }

    // A child was shown, hidden, moved or resized.
    virtual void ControlChanged(TControl& control);

private:
    friend class TControl;
    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);

    std::vector<TControl*> controls_;
    int tabOrder_ = -1;
};
