#pragma once

class QDialog;

// Runs a dialog modally and gives the window that was active before it the
// keyboard back afterwards, with the focus where it was; without a window
// manager nobody else would. Returns the dialog's result. Screen readers hear
// the dialog as modal while it runs.
int ExecModal(QDialog& dialog);

// A dialog with this property set to true reports an error: screen readers
// hear it as an alert, as they hear a message box.
inline constexpr char kAlertProperty[] = "alert";
