#pragma once

#include "platform/controls/Control.h"

#include <string>

#include <string_view>

class QLabel;
class TWinControl;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Static text. "&" in the caption underlines the next letter, the accelerator
// that moves the focus to the label's focus control.
class TLabel : public TControl {
public:
    static constexpr std::string_view kClassName = "TLabel";

    TLabel();

    const std::string& Caption() const { return caption_; }
    // A new caption resizes the label to its text; a right-aligned label keeps
    // its right edge, so the text stays against what it labels.
    void SetCaption(const std::string& caption);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

private:
    QLabel& Label() const;
    void FitToText();

    std::string caption_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TWinControl* focusControl_ = nullptr;
};
