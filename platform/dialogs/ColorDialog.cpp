#include "platform/dialogs/ColorDialog.h"

#include "platform/controls/Modal.h"

#include <QApplication>

TColorDialog::TColorDialog() {
    customColors_.fill(clWhite);
}

TColorDialog::~TColorDialog() = default;

bool TColorDialog::Execute() {
    ColorChooser chooser(QApplication::activeWindow());
    chooser.setWindowModality(Qt::ApplicationModal);
    chooser.SetCurrentColor(color_);
    chooser.SetCustomColors(customColors_);
    if (OnShow) {
        // Queued, so it runs once exec() has shown the window and turns its loop.
        QMetaObject::invokeMethod(
            &chooser, [this, &chooser] { OnShow(chooser); }, Qt::QueuedConnection);
    }
    if (ExecModal(chooser) != QDialog::Accepted) {
        return false;
    }
    color_ = chooser.CurrentColor();
    customColors_ = chooser.CustomColors();
    return true;
}
