#include "platform/dialogs/ButtonIcons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QStyle>

#include <memory>

namespace {

struct Icons {
    QIcon ok;
    QIcon cancel;
};

std::unique_ptr<Icons>& Made() {
    static std::unique_ptr<Icons> made;
    return made;
}

// The icons hold pixmaps, which must go while the toolkit is still there.
void LetGo() {
    Made().reset();
}

const Icons& Shared(const QStyle& style) {
    std::unique_ptr<Icons>& made = Made();
    if (made == nullptr) {
        made = std::make_unique<Icons>(Icons{style.standardIcon(QStyle::SP_DialogOkButton),
                                             style.standardIcon(QStyle::SP_DialogCancelButton)});
        // Registered with each making, so icons made again under a later application object are
        // let go as well.
        qAddPostRoutine(LetGo);
    }
    return *made;
}

} // namespace

void ShareButtonIcons(QPushButton& ok, QPushButton& cancel) {
    // Only where the style shows icons on a dialog's buttons at all.
    if (ok.style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, &ok) == 0) {
        return;
    }
    const Icons& icons = Shared(*ok.style());
    ok.setIcon(icons.ok);
    cancel.setIcon(icons.cancel);
}
