#pragma once

#include "platform/controls/WinControl.h"

#include <QLineEdit>

#include <string>

#include <string_view>

// A one-line entry box. Its text is UTF-8 and has no length limit.
class TEdit : public TWinControl {
public:
    static constexpr std::string_view kClassName = "TEdit";

    TEdit();

    std::string_view ClassName() const override { return kClassName; }

    std::string Text() const;
    void SetText(const std::string& text);

    // The height the box takes for its font, borders included.
    int HeightForFont() const;

    QLineEdit& LineEdit() { return WidgetAs<QLineEdit>(); }
    const QLineEdit& LineEdit() const { return WidgetAs<QLineEdit>(); }

protected:
    // Scaled, the box keeps to its font.
    int ScaledHeight(int /*scaled*/) const override { return HeightForFont(); }
};
