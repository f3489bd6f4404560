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
// ends is left out. It never begins or ends inside a surrogate pair.
Change Difference(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    if (start > 0 && before[start - 1].isHighSurrogate()) {
        --start;
    }
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    if (end > 0 && before[before.size() - end].isLowSurrogate()) {
        --end;
    }
    return {start, before.size() - start - end, after.size() - start - end};
}

// A character beyond the Basic Multilingual Plane takes two UTF-16 units,
// and counts as one.
qsizetype Characters(QStringView text) {
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            --count;
        }
    }
    return count;
}

// The first `characters` characters of the text, whole.
QStringView Leading(QStringView text, qsizetype characters) {
    qsizetype end = 0;
    for (; end < text.size() && characters > 0; --characters) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.first(end);
}

// `after` with what the change from `before` brings cut to fit the limit.
QString WithinLimit(const QString& before, const QString& after) {
    const Change change = Difference(before, after);
    const QStringView brought = QStringView(after).sliced(change.start, change.inserted);
    const qsizetype room = TEdit::kMaxLength - (Characters(after) - Characters(brought));
    QString within = after.first(change.start);
    within += Leading(brought, std::max<qsizetype>(room, 0));
    within += QStringView(after).sliced(change.start + change.inserted);
    return within;
}

} // namespace

TEdit::TEdit() : TWinControl(std::make_unique<EditBox>()) {
    // The box itself counts UTF-16 units, of which kMaxLength characters take
    // at most twice as many; the characters are counted as the text changes.
    LineEdit().setMaxLength(2 * kMaxLength);
    QObject::connect(&LineEdit(), &QLineEdit::textChanged, &LineEdit(),
                     [this](const QString& text) { TextChanged(text); });
}

std::string TEdit::Text() const {
    return LineEdit().text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    const QString whole = QString::fromStdString(text);
    LineEdit().setText(Leading(whole, kMaxLength).toString());
}

int TEdit::HeightForFont() const {
    return QFontMetrics(LineEdit().font()).height() + kBorderHeight;
}

void TEdit::TextChanged(const QString& text) {
    QLineEdit& edit = LineEdit();
    if (Characters(text) > kMaxLength) {
        // What was typed, pasted or dropped is cut where the limit falls,
        // and the cut step is the one the history keeps.
        const QString within = WithinLimit(shown_, text);
        KeepOnlyLatestStep(shown_, within);
        const Change change = Difference(shown_, within);
        undoWeight_ = change.removed + change.inserted;
        shown_ = within;
        return;
    }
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
