/*
 * Gives a dialog button a screen-reader view that reads name, default state and key from the
 * button at the moment it is asked, so nothing has to be kept in step. Pressing and focusing go
 * back through the button itself.
 */
#include "platform/dialogs/DialogButton.h"

#include "platform/controls/Accessible.h"
#include "platform/dialogs/ChooserTexts.h"

namespace {

// The widget's own view is the action interface too.
class AccessibleDialogButton : public QAccessibleWidget {
public:
    explicit AccessibleDialogButton(DialogButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? WithoutMnemonic(Button().text())
                                      : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.defaultButton = Button().isDefault();
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    // click() runs the same path as a mouse press, so the button's clicked signal is emitted, and
    // a disabled button ignores it.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            Button().click();
        } else if (action == setFocusAction()) {
            Button().setFocus(Qt::OtherFocusReason);
        }
    }

    // One key, as the whole shortcut: no letter of it is taken for a mnemonic.
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList{Button().Key()} : QStringList{};
    }

private:
    // The unchecked cast holds because the constructor accepts nothing but a DialogButton.
    DialogButton& Button() const { return static_cast<DialogButton&>(*widget()); }
};

} // namespace

DialogButton::DialogButton(const QString& text, const QString& key, QWidget* parent)
    : QPushButton(text, parent), key_(key) {
    UseAccessibleInterface<DialogButton, AccessibleDialogButton>();
}
