#pragma once

class QDialog;

// Runs a dialog modally and gives the window that was active before it the
// keyboard back afterwards, with the focus where it was; without a window
// manager nobody else would. Returns the dialog's result.
int ExecModal(QDialog& dialog);
