/*
 * Checks what a screen reader is told about a dialog: modal while ExecModal runs it, not modal
 * when it is shown otherwise or has closed. ExecModal returns only once the dialog is closed, so a
 * WhenShown callback set up beforehand listens to the running dialog and then accepts it. What was
 * heard is copied out and checked after the return.
 */
#include "platform/desktop/Modal.h"

#include "support/CaseName.h"
#include "support/WhenShown.h"

#include <QAccessible>
#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct HeardDialog {
    // No case expects NoRole, so a callback that never ran fails the role check.
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    bool modal = false;
};

// Uses EXPECT_NE because gtest's ASSERT macros return without a value and so fit only void
// functions. A null interface therefore needs its own way out below.
HeardDialog Hear(QDialog& dialog) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&dialog);
    EXPECT_NE(heard, nullptr);
    return heard == nullptr ? HeardDialog{}
                            : HeardDialog{heard->role(), heard->text(QAccessible::Name),
                                          heard->state().modal != 0};
}

struct ModalRun {
    const char* what;
    // Makes the dialog inside the test body, so the table itself holds no widget.
    std::function<std::unique_ptr<QDialog>()> make;
    QAccessible::Role role;
    QString name;
};

class ExecModalHeard : public testing::TestWithParam<ModalRun> {};

TEST_P(ExecModalHeard, AsModalWhileItRuns) {
    const std::unique_ptr<QDialog> dialog = GetParam().make();
    HeardDialog running;
    const WhenShown<QDialog> answer([&](QDialog& shown) {
        // Must come before accept(), as the modal state is wanted while the dialog still runs.
        running = Hear(shown);
        shown.accept();
    });
    ExecModal(*dialog);
    EXPECT_EQ(running.role, GetParam().role);
    EXPECT_EQ(running.name, GetParam().name);
    EXPECT_TRUE(running.modal);
}

INSTANTIATE_TEST_SUITE_P(Table, ExecModalHeard,
                         testing::Values(ModalRun{"dialog",
                                                  [] {
                                                      auto dialog = std::make_unique<QDialog>();
                                                      dialog->setWindowTitle("Color");
                                                      return dialog;
                                                  },
                                                  QAccessible::Dialog, "Color"},
                                         // Asked for before it runs, by a screen reader
                                         // say, before any dialog had run.
                                         ModalRun{"dialog heard before",
                                                  [] {
                                                      auto dialog = std::make_unique<QDialog>();
                                                      dialog->setWindowTitle("Color");
                                                      // Qt keeps the interface it makes for an object, so
                                                      // this early query hands out the one that is asked
                                                      // again during the run. It too must then report
                                                      // modal.
                                                      QAccessible::queryAccessibleInterface(
                                                          dialog.get());
                                                      return dialog;
                                                  },
                                                  QAccessible::Dialog, "Color"},
                                         ModalRun{"message box",
                                                  []() -> std::unique_ptr<QDialog> {
                                                      return std::make_unique<QMessageBox>(
                                                          QMessageBox::Critical, "Figuras",
                                                          "Out of luck.", QMessageBox::Ok);
                                                  },
                                                  QAccessible::AlertMessage, "Figuras"}),
                         CaseName());

// One dialog is run first so that whatever ExecModal leaves behind is in place when the second is
// merely shown. Neither that one nor the first, now closed, may be heard as modal.
TEST(ExecModal, LeavesADialogShownOtherwiseHeardAsNotModal) {
    QDialog first;
    {
        const WhenShown<QDialog> answer([](QDialog& shown) { shown.accept(); });
        ExecModal(first);
    }
    QDialog dialog;
    dialog.show();
    EXPECT_EQ(Hear(dialog).role, QAccessible::Dialog);
    EXPECT_FALSE(Hear(dialog).modal);
    EXPECT_FALSE(Hear(first).modal);
}

} // namespace
