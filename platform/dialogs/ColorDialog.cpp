#include "platform/dialogs/ColorDialog.h"

#include "platform/controls/Control.h"
#include "platform/desktop/Announcement.h"
#include "platform/desktop/Modal.h"

#include <QApplication>

namespace {

// Said once a control of the window that opened the dialog has the focus
// again, after the screen reader has said which: said while the dialog
// closes, or as the window comes back before its control does, the news is
// lost in the change of window (Orca 48 drops both).
void SayOnReturn(QWidget* to, const QString& said) {
    if (to == nullptr) {
        return;
    }
    const std::string text = said.toStdString();
    // After the toolkit has told the focus, which it does once its signal is out.
    const auto sayLater = [to, text] {
        QMetaObject::invokeMethod(
            to, [to, text] { Announce(*to, text); }, Qt::QueuedConnection);
    };
    const QWidget* const focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() == to && QApplication::activeWindow() == to) {
        sayLater();
        return;
    }
    // A Qt child of the window: it goes with the window, and its connection with it.
    auto* const once = new QObject(to);
    QObject::connect(qApp, &QApplication::focusChanged, once,
                     [once, to, sayLater](QWidget*, QWidget* now) {
                         if (now == nullptr) {
                             return;
                         }
                         if (now->window() == to) {
                             sayLater();
                         }
                         // The first control to take the focus decides: elsewhere, the news is
                         // stale.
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
