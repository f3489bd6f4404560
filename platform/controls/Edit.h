#pragma once

#include "platform/controls/WinControl.h"

#include <QLineEdit>
#include <QString>

#include <string>
#include <string_view>

// A one-line entry box. Its text is UTF-8, at most kMaxLength characters
// (code points: one beyond the Basic Multilingual Plane counts once).
class TEdit : public TWinControl {
public:
    static constexpr std::string_view kClassName = "TEdit";

    // Well above the longest text a message can quote, yet short enough that
    // the cursor's blink, which lays out the whole line, costs next to nothing.
    static constexpr int kMaxLength = 6144;
    // The undo history keeps one record per character changed; past this many
    // the older steps go and only the latest stays undoable.
    static constexpr qsizetype kUndoBudget = qsizetype{2} * kMaxLength;

    TEdit();

    std::string_view ClassName() const override { return kClassName; }

    std::string Text() const;
    // A longer text is cut at kMaxLength characters.
    void SetText(const std::string& text);

    // The height the box takes for its font, borders included.
    int HeightForFont() const;

    QLineEdit& LineEdit() { return WidgetAs<QLineEdit>(); }
    const QLineEdit& LineEdit() const { return WidgetAs<QLineEdit>(); }

protected:
    // Scaled, the box keeps to its font.
    int ScaledHeight(int /*scaled*/) const override { return HeightForFont(); }

private:
    void TextChanged(const QString& text);
    void KeepOnlyLatestStep(const QString& before, const QString& after);

    QString shown_;
    qsizetype undoWeight_ = 0;
};
