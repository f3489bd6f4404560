#pragma once

#include "platform/forms/Form.h"

// Makes the form's controls from its published layout, each of the class of
// the form's field of its name, sets their properties, binds each to that
// field and each event to the form's handler of that name, then lets the form
// fit itself to a display of the given resolution. Every mistake raises
// ELayoutError naming file and line, and nothing of a broken layout is left
// half-bound in the form's fields.
void ReadLayout(TForm& form, int displayPixelsPerInch = TForm::ScreenPixelsPerInch());
