#include "platform/controls/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

int ExecModal(QDialog& dialog, const std::function<void()>& shown) {
    const QPointer<QWidget> previous = QApplication::activeWindow();
    if (shown) {
        // Queued, so it runs once exec() has shown the dialog and turns its loop.
        QMetaObject::invokeMethod(&dialog, shown, Qt::QueuedConnection);
    }
    const int result = dialog.exec();
    if (previous != nullptr && previous->isVisible()) {
        previous->activateWindow();
    }
    return result;
}
