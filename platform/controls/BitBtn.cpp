#include "platform/controls/BitBtn.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class ButtonWidget : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Enter presses the button that has the focus, as Space does.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    bool event(QEvent* event) override {
        // The accelerator presses at once, not after a drawn-out animation.
        if (event->type() == QEvent::Shortcut) {
            setFocus(Qt::ShortcutFocusReason);
            click();
            return true;
        }
        return QPushButton::event(event);
    }
};

} // namespace

TBitBtn::TBitBtn() : TWinControl(std::make_unique<ButtonWidget>()) {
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
