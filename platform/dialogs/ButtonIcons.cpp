/*
 * Takes both icons from the style of the first box that asks and puts those same icons on the
 * buttons of later boxes too. A post routine frees them when the application object goes.
 */
#include "platform/dialogs/ButtonIcons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QPushButton>
#include <QStyle>

#include <initializer_list>
#include <memory>
#include <utility>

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

void ShareButtonIcons(QDialogButtonBox& buttons) {
    const Icons& icons = Shared(*buttons.style());
    for (const auto& [which, icon] : {std::pair{QDialogButtonBox::Ok, &icons.ok},
                                      std::pair{QDialogButtonBox::Cancel, &icons.cancel}}) {
        // Null where the box was made without that button.
        QPushButton* button = buttons.button(which);
        // Only where the style shows icons on them at all.
        if (button != nullptr && !button->icon().isNull()) {
            button->setIcon(*icon);
        }
    }
}
