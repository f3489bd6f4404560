#pragma once

#include "platform/forms/Form.h"

// Makes the form's controls from its published layout, sets their properties,
// binds each to the form's field of its name and each event to the form's
// handler of that name, then lets the form fit itself to a display of the
// given resolution. Every mistake raises ELayoutError naming file and line,
// and nothing of a broken layout is left half-bound in the form's fields.
void ReadLayout(TForm& form, int displayPixelsPerInch = TForm::ScreenPixelsPerInch());
