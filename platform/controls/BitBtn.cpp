#include "platform/controls/BitBtn.h"

#include "platform/controls/PushButton.h"

TBitBtn::TBitBtn() : TWinControl(std::make_unique<PushButton>()) {
    // Enter presses a button only while it has the focus.
    Button().setAutoDefault(false);
    Button().setDefault(false);
    QObject::connect(&Button(), &QPushButton::clicked, [this] { Click(); });
}

QPushButton& TBitBtn::Button() const {
    return static_cast<QPushButton&>(*Widget());
}

std::string TBitBtn::Caption() const {
    return Button().text().toStdString();
}

void TBitBtn::SetCaption(const std::string& caption) {
    Button().setText(QString::fromStdString(caption));
}

void TBitBtn::Click() {
    RaiseEvent(onClick_, this);
}
