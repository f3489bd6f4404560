#include "platform/dialogs/NumberBox.h"

#include <algorithm>

namespace {

// A keyboard of another script types that script's digits: each becomes its
// ASCII one, so that what is typed is what the box then shows.
void ToAsciiDigits(QString& text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Number_DecimalDigit) {
            c = QChar(u'0' + c.digitValue());
        }
    }
}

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
    ToAsciiDigits(text);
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
    ToAsciiDigits(text);
    if (AllDigits(text)) {
        text = QString::number(Clamped(text));
    }
}

int NumberBox::valueFromText(const QString& text) const {
    QString ascii = text;
    ToAsciiDigits(ascii);
    return Clamped(ascii);
}

// ASCII digits under every locale, as the box takes them.
QString NumberBox::textFromValue(int value) const {
    return QString::number(value);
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
