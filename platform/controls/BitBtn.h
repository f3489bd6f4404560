#pragma once

#include "platform/controls/Events.h"
#include "platform/controls/WinControl.h"

#include <QPushButton>

#include <string>

#include <string_view>

// A push button; "&" in the caption marks its accelerator.
class TBitBtn : public TWinControl {
public:
    static constexpr std::string_view kClassName = "TBitBtn";

    TBitBtn();

    std::string_view ClassName() const override { return kClassName; }

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // As if the user pressed it.
    void Click();

    // Presses the button, as a click does, where it can take the focus.
    bool PressAccelerator(const QKeyEvent& key) override;

    QPushButton& Button() { return WidgetAs<QPushButton>(); }
    const QPushButton& Button() const { return WidgetAs<QPushButton>(); }

private:
    TNotifyEvent onClick_;
};
