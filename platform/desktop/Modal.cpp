#include "platform/desktop/Modal.h"

#include "platform/controls/Accessible.h"
#include "platform/desktop/ProgramName.h"
#include "platform/desktop/WindowDestroyWatch.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

// Qt's view of a dialog never says that it is modal; a screen reader needs
// to know that the rest of the program waits for it.
class AccessibleDialog : public QAccessibleWidget {
public:
    explicit AccessibleDialog(QDialog* dialog)
        : QAccessibleWidget(dialog, qobject_cast<QMessageBox*>(dialog) != nullptr ||
                                            dialog->property(kAlertProperty).toBool()
                                        ? QAccessible::AlertMessage
                                        : QAccessible::Dialog) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

} // namespace

int ExecModal(QDialog& dialog) {
    // Nothing asks for a dialog's interface before it shows, so this comes
    // in time even for the first dialog.
    UseAccessibleInterface<QDialog, AccessibleDialog>();
    // Qt 6.8 makes a widget's interface on its first change, a title say, even
    // with no screen reader listening: one made before ours was in place is
    // Qt's own and would never say modal, so it goes and ours is made instead.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&dialog);
    if (made != nullptr && dynamic_cast<AccessibleDialog*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    const QPointer<QWidget> previous = QApplication::activeWindow();
    ShowProgramName(dialog);
    // Destroyed by another client, the dialog can never be answered: it counts
    // as cancelled, or its loop would hold the program's windows for ever.
    const WindowDestroyWatch watch(dialog, [&dialog] {
        QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    });
    const int result = dialog.exec();
    if (previous != nullptr && previous->isVisible()) {
        previous->activateWindow();
    }
    return result;
}
