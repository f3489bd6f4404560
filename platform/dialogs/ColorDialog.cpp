#include "platform/dialogs/ColorDialog.h"

#include "platform/controls/Control.h"
#include "platform/desktop/Announcement.h"
#include "platform/desktop/Modal.h"

#include <QApplication>
#include <QWindow>

namespace {

// Said once the window that opened the dialog has the focus again, after
// the screen reader has said where the user is: said while the dialog
// closes, the news would be cut short by that.
void SayOnReturn(QWidget* to, const QString& said) {
    if (to == nullptr) {
        return;
    }
    const std::string text = said.toStdString();
    if (QGuiApplication::focusWindow() == to->windowHandle()) {
        Announce(*to, text);
        return;
    }
    // A Qt child of the window: it goes with the window, and its connection with it.
    auto* const once = new QObject(to);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, once,
                     [once, to, text](QWindow* focus) {
                         if (focus == to->windowHandle()) {
                             Announce(*to, text);
                         }
                         // The first change decides: elsewhere, the news is stale.
                         once->deleteLater();
                     });
}

} // namespace

TColorDialog::TColorDialog() = default;

TColorDialog::~TColorDialog() = default;

bool TColorDialog::Execute() {
    // In the font of the window that owns the dialog, so the program looks like one.
    const auto* owner = dynamic_cast<const TControl*>(Owner());
    QWidget* const opener = QApplication::activeWindow();
    ColorChooser chooser(opener, owner != nullptr ? owner->Widget()->font() : QApplication::font());
    chooser.setWindowModality(Qt::ApplicationModal);
    chooser.SetCurrentColor(color_);
    chooser.SetCustomColors(customColors_);
    if (ExecModal(chooser) != QDialog::Accepted) {
        return false;
    }
    color_ = chooser.CurrentColor();
    customColors_ = chooser.CustomColors();
    SayOnReturn(opener, chooser.Confirmation());
    return true;
}
