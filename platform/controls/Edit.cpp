#include "platform/controls/Edit.h"

#include "platform/controls/EditBox.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace {

// An entry box at design size: 21 pixels for a 13-pixel text.
constexpr int kBorderHeight = 21 - 13;

struct Change {
    qsizetype start = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
};

// The one stretch that differs between the texts: what they share at both
// ends is left out.
Change Difference(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    return {start, before.size() - start - end, after.size() - start - end};
}

} // namespace

TEdit::TEdit() : TWinControl(std::make_unique<EditBox>()) {
    LineEdit().setMaxLength(kMaxLength);
    QObject::connect(&LineEdit(), &QLineEdit::textChanged, &LineEdit(),
                     [this](const QString& text) { TextChanged(text); });
}

std::string TEdit::Text() const {
    return LineEdit().text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    LineEdit().setText(QString::fromStdString(text));
}

int TEdit::HeightForFont() const {
    return QFontMetrics(LineEdit().font()).height() + kBorderHeight;
}

void TEdit::TextChanged(const QString& text) {
    QLineEdit& edit = LineEdit();
    if (!edit.isUndoAvailable()) {
        // Set from outside: the box started a fresh history.
        undoWeight_ = 0;
    } else if (!edit.isRedoAvailable()) {
        // A new step (an undo only walks back through what is recorded).
        const Change change = Difference(shown_, text);
        undoWeight_ += change.removed + change.inserted;
        if (undoWeight_ > kUndoBudget) {
            KeepOnlyLatestStep(shown_, text);
            undoWeight_ = change.removed + change.inserted;
        }
    }
    shown_ = text;
}

// Qt's box empties its history only when its text is set: so the text goes
// back to before the step, and the step is made again as the only record.
void TEdit::KeepOnlyLatestStep(const QString& before, const QString& after) {
    const Change change = Difference(before, after);
    QLineEdit& edit = LineEdit();
    const bool blocked = edit.blockSignals(true);
    edit.setText(before);
    edit.setSelection(static_cast<int>(change.start), static_cast<int>(change.removed));
    edit.insert(after.mid(change.start, change.inserted));
    edit.blockSignals(blocked);
}
