/*
 * Static text shown by a QLabel, with the caption also kept as it was given. After LayoutLoaded, a
 * changed caption goes to the widget first, is measured there, and resizes the box through
 * SetBounds. A pressed accelerator is matched against the kept caption and passes the focus on.
 */
#include "platform/controls/Label.h"

#include "platform/controls/WinControl.h"

#include <QFontMetrics>
#include <QLabel>

TLabel::TLabel() : TControl(std::make_unique<QLabel>()) {
    // Otherwise Qt would guess the format, and a caption holding tags could show as rich text.
    Label().setTextFormat(Qt::PlainText);
    SetAlignment(alignment_);
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    Label().setText(QString::fromStdString(caption));
    if (loaded_) {
        FitToText();
    }
}

void TLabel::FitToText() {
    // With this flag the "&" marking the accelerator adds no width.
    const QSize text = QFontMetrics(Label().font()).size(Qt::TextShowMnemonic, Label().text());
    // Worked out from the old box, before SetBounds replaces it: left 10, width 50 and a text 30
    // wide give 30 right-aligned (edge still 60), 20 centred.
    const int left = alignment_ == TAlignment::taRightJustify ? Left() + Width() - text.width()
                     : alignment_ == TAlignment::taCenter ? Left() + (Width() - text.width()) / 2
                                                          : Left();
    SetBounds(left, Top(), text.width(), text.height());
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                     : alignment == TAlignment::taCenter     ? Qt::AlignHCenter
                                                                             : Qt::AlignLeft;
    Label().setAlignment(horizontal | Qt::AlignTop);
}

bool TLabel::PressAccelerator(const QKeyEvent& key) {
    // The null test must come first; a hidden or disabled label doesn't answer either.
    if (focusControl_ == nullptr || !CanFocus() || !focusControl_->CanFocus() ||
        !IsAccelerator(key, caption_)) {
        return false;
    }
    focusControl_->Widget()->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void TLabel::SetFocusControl(TWinControl* control) {
    focusControl_ = control;
    // Qt's buddy gives the accelerator, the underline and the edit box's
    // accessible name.
    Label().setBuddy(control != nullptr ? control->Widget() : nullptr);
}
