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
    const auto shown = OnShow ? [this, &chooser] { OnShow(chooser); } : std::function<void()>();
    if (ExecModal(chooser, shown) != QDialog::Accepted) {
        return false;
    }
    color_ = chooser.CurrentColor();
    customColors_ = chooser.CustomColors();
    return true;
}
