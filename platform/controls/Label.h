#pragma once

#include "platform/controls/Control.h"

#include <QLabel>

#include <string>

#include <string_view>

class TWinControl;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Static text. "&" in the caption underlines the next letter, the accelerator
// that moves the focus to the label's focus control.
class TLabel : public TControl {
public:
    static constexpr std::string_view kClassName = "TLabel";

    TLabel();

    std::string_view ClassName() const override { return kClassName; }

    const std::string& Caption() const { return caption_; }
    // Once loaded, a new caption resizes the label to its text; a
    // right-aligned label keeps its right edge, so the text stays against
    // what it labels. Until then the label keeps the box it is given.
    void SetCaption(const std::string& caption);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    // Moves the focus to the focus control where both can take it.
    bool PressAccelerator(const QKeyEvent& key) override;
    void LayoutLoaded() override { loaded_ = true; }
    // The box a layout gives keeps the caption's size in the layout's font.
    std::string_view TextToFit() const override { return caption_; }

private:
    QLabel& Label() { return WidgetAs<QLabel>(); }
    const QLabel& Label() const { return WidgetAs<QLabel>(); }
    void FitToText();

    std::string caption_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TWinControl* focusControl_ = nullptr;
    bool loaded_ = false;
};
