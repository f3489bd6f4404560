#include "platform/controls/Edit.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <limits>

namespace {

// An entry box at design size: 21 pixels for a 13-pixel text.
constexpr int kBorderHeight = 21 - 13;

} // namespace

TEdit::TEdit() : TWinControl(std::make_unique<QLineEdit>()) {
    LineEdit().setMaxLength(std::numeric_limits<int>::max());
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
