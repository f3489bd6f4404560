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
    QWidget* ClientWidget() { return client_ != nullptr ? client_ : Widget(); }
    const QWidget* ClientWidget() const { return client_ != nullptr ? client_ : Widget(); }
    // The part of the client area that aligned children fill.
    virtual QRect AlignRect() const { return ClientWidget()->rect(); }

    // Child controls in the order they were put in.
    const std::vector<TControl*>& Controls() const { return controls_; }

    // The widgets of this control that Tab may stop at, in order.
    virtual std::vector<QWidget*> FocusWidgets();

    // Place among the parent's focus stops; stops are visited lowest first.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    void Realign();

    // Scales the control and then what it holds.
    void ChangeScale(int numerator, int denominator) override;
    // Scales what the control holds, not the control itself.
    void ScaleControls(int numerator, int denominator);

protected:
    void Resized() override { Realign(); }

    // A widget inside the control's own that holds the child controls.
    void SetClientWidget(QWidget* client) { client_ = client; }

    // A child was shown, hidden, moved or resized.
    virtual void ControlChanged(TControl& control);

private:
    friend class TControl;
    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);

    std::vector<TControl*> controls_;
    QWidget* client_ = nullptr;
    int tabOrder_ = -1;
};
