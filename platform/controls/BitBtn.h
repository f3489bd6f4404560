#pragma once

#include "platform/controls/Events.h"
#include "platform/controls/WinControl.h"

#include <string>

#include <string_view>

class QPushButton;

// A push button; "&" in the caption marks its accelerator.
class TBitBtn : public TWinControl {
public:
    static constexpr std::string_view kClassName = "TBitBtn";

    TBitBtn();

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // As if the user pressed it.
    void Click();

    QPushButton& Button() const;

private:
    TNotifyEvent onClick_;
};
