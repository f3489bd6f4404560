#include "platform/dialogs/NumberBox.h"

#include <algorithm>

namespace {

bool AllDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

NumberBox::NumberBox(int maximum, QWidget* parent) : QSpinBox(parent) {
    setRange(0, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setAccelerated(true);
}

QValidator::State NumberBox::validate(QString& text, int&) const {
    if (!AllDigits(text)) {
        return QValidator::Invalid;
    }
    if (text.isEmpty()) {
        return QValidator::Intermediate;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                          : QValidator::Intermediate;
}

void NumberBox::fixup(QString& text) const {
    if (AllDigits(text)) {
        text = QString::number(Clamped(text));
    }
}

int NumberBox::valueFromText(const QString& text) const {
    return Clamped(text);
}

int NumberBox::Clamped(const QString& text) const {
    if (text.isEmpty()) {
        return minimum();
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    // Only digits get here, so a number that does not fit an int is a very large one.
    return ok ? std::clamp(value, minimum(), maximum()) : maximum();
}
