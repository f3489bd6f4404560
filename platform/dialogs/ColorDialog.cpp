#include "platform/dialogs/ColorDialog.h"

#include "platform/controls/Control.h"
#include "platform/desktop/Announcement.h"
#include "platform/desktop/Modal.h"

#include <QAccessible>
#include <QApplication>
#include <QWindow>

namespace {

// Said once the window that opened the dialog is the active one again,
// after the screen reader has heard which of its controls has the focus:
// said while the dialog closes, the news is lost in the change of window.
// Qt 6.8 gives the control the focus before the window is back, and Orca 48
// then says only the window, so the focus is told again once it is.
void SayOnReturn(QWidget* to, const QString& said) {
    if (to == nullptr) {
        return;
    }
    const std::string text = said.toStdString();
    // Queued: after the toolkit has told the window's return, which it does
    // once its signal is out.
    const auto sayLater = [to, text] {
        QMetaObject::invokeMethod(
            to,
            [to, text] {
                if (QWidget* focus = QApplication::focusWidget();
                    focus != nullptr && focus->window() == to) {
                    QAccessibleEvent focused(focus, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focused);
                }
                Announce(*to, text);
            },
            Qt::QueuedConnection);
    };
    if (QGuiApplication::focusWindow() == to->windowHandle()) {
        sayLater();
        return;
    }
    // A Qt child of the window: it goes with the window, and its connection with it.
    auto* const once = new QObject(to);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, once,
                     [once, to, sayLater](QWindow* focus) {
                         if (focus == to->windowHandle()) {
                             sayLater();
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
