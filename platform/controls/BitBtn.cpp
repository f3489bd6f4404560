/*
 * Wraps a Qt push button so that mouse clicks, accelerators and direct calls all end in Click,
 * which raises the one stored handler.
 */
#include "platform/controls/BitBtn.h"

#include "platform/controls/PushButton.h"

TBitBtn::TBitBtn() : TWinControl(std::make_unique<PushButton>()) {
    // Enter presses a button only while it has the focus.
    Button().setAutoDefault(false);
    Button().setDefault(false);
    QObject::connect(&Button(), &QPushButton::clicked, [this] { Click(); });
}

std::string TBitBtn::Caption() const {
    return Button().text().toStdString();
}

void TBitBtn::SetCaption(const std::string& caption) {
    Button().setText(QString::fromStdString(caption));
}

bool TBitBtn::PressAccelerator(const QKeyEvent& key) {
    // A hidden or disabled button refuses its letter, although calling Click directly would still
    // raise the handler.
    if (!CanFocus() || !IsAccelerator(key, Caption())) {
        return false;
    }
    Button().setFocus(Qt::ShortcutFocusReason);
    Click();
    return true;
}

void TBitBtn::Click() {
    RaiseEvent(onClick_, this);
}
