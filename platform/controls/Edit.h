#pragma once

#include "platform/controls/WinControl.h"

#include <string>

#include <string_view>

class QLineEdit;

// A one-line entry box. Its text is UTF-8 and has no length limit.
class TEdit : public TWinControl {
public:
    static constexpr std::string_view kClassName = "TEdit";

    TEdit();

    std::string Text() const;
    void SetText(const std::string& text);

    // The height the box takes for its font, borders included.
    int HeightForFont() const;

    QLineEdit& LineEdit() const;
};
