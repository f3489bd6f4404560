#include "platform/dialogs/ColorDialog.h"

#include "platform/controls/Control.h"
#include "platform/desktop/Modal.h"

#include <QApplication>

TColorDialog::TColorDialog() = default;

TColorDialog::~TColorDialog() = default;

bool TColorDialog::Execute() {
    // In the font of the window that owns the dialog, so the program looks like one.
    const auto* owner = dynamic_cast<const TControl*>(Owner());
    ColorChooser chooser(QApplication::activeWindow(),
                         owner != nullptr ? owner->Widget()->font() : QApplication::font());
    chooser.setWindowModality(Qt::ApplicationModal);
    chooser.SetCurrentColor(color_);
    chooser.SetCustomColors(customColors_);
    if (ExecModal(chooser) != QDialog::Accepted) {
        return false;
    }
    color_ = chooser.CurrentColor();
    customColors_ = chooser.CustomColors();
    return true;
}
