#pragma once

class TForm;
class TPublisher;

// Makes the form's controls from its published layout, sets their properties,
// and binds each to the form's field of its name and each event to the form's
// handler of that name. Every mistake raises ELayoutError naming file and line,
// and nothing of a broken layout is left half-bound in the form's fields.
void ReadLayout(TForm& form, const TPublisher& published);
