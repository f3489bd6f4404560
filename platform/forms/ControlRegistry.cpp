/*
 * Finds a class description by name in a fixed table, then a property by name in that class or its
 * bases.
 */
#include "platform/forms/ControlRegistry.h"

#include "platform/controls/BitBtn.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioGroup.h"
#include "platform/dialogs/ColorDialog.h"

// A class missing from this table is not found by name, though FindProperty still reaches it as a
// base of a listed one.
const ClassInfo* FindClass(std::string_view name) {
    // Each class declares its properties in its own file.
    static const ClassInfo* const classes[] = {
        &TPanel::Class(),  &TLabel::Class(), &TEdit::Class(),        &TRadioGroup::Class(),
        &TBitBtn::Class(), &TImage::Class(), &TColorDialog::Class(),
    };
    for (const ClassInfo* info : classes) {
        if (info->name == name) {
            return info;
        }
    }
    return nullptr;
}

const PropertyInfo* FindProperty(const ClassInfo& info, std::string_view name) {
    // The class itself comes before its bases, so a property it redeclares hides the inherited one
    // of that name.
    for (const ClassInfo* c = &info; c != nullptr; c = c->base) {
        for (const PropertyInfo& property : c->properties) {
            if (property.name == name) {
                return &property;
            }
        }
    }
    return nullptr;
}
