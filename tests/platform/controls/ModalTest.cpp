/*
 * Runs dialogs through ExecModal and records, from the callback it is given, what a screen reader
 * would be told while the dialog is open.
 */
#include "platform/controls/Modal.h"

#include <QAccessible>
#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

struct HeardDialog {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    bool modal = false;
};

// Copies the values out at once, so they can be checked after the dialog has closed. A missing
// interface gives the defaults.
HeardDialog Hear(QDialog& dialog) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&dialog);
    EXPECT_NE(heard, nullptr);
    return heard == nullptr ? HeardDialog{}
                            : HeardDialog{heard->role(), heard->text(QAccessible::Name),
                                          heard->state().modal != 0};
}

TEST(ExecModal, ADialogIsHeardAsModalWhileItRuns) {
    QDialog dialog;
    dialog.setWindowTitle("Color");
    HeardDialog running;
    // The callback runs while the dialog is up, and accept() closes it so that ExecModal can
    // return.
    ExecModal(dialog, [&] {
        running = Hear(dialog);
        dialog.accept();
    });
    EXPECT_EQ(running.role, QAccessible::Dialog);
    EXPECT_EQ(running.name, "Color");
    EXPECT_TRUE(running.modal);
    // The modal state must end with the run, although the dialog object lives on.
    EXPECT_FALSE(Hear(dialog).modal);
}

TEST(ExecModal, AMessageBoxIsHeardAsAModalAlert) {
    QMessageBox box(QMessageBox::Critical, "Figuras", "Out of luck.", QMessageBox::Ok);
    HeardDialog running;
    ExecModal(box, [&] {
        running = Hear(box);
        box.accept();
    });
    EXPECT_EQ(running.role, QAccessible::AlertMessage);
    EXPECT_EQ(running.name, "Figuras");
    EXPECT_TRUE(running.modal);
}

} // namespace
