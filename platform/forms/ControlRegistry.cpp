#include "platform/forms/ControlRegistry.h"

#include "platform/controls/BitBtn.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioGroup.h"
#include "platform/desktop/Announcement.h"
#include "platform/dialogs/ColorDialog.h"

#include <memory>

namespace {

// A picture a layout makes also tells a screen reader what is drawn on it.
const ClassInfo& SpokenImage() {
    static const ClassInfo info = [] {
        ClassInfo image = TImage::Class();
        image.make = []() -> std::unique_ptr<TComponent> {
            auto made = std::make_unique<TImage>();
            made->SetSpeaker(&Announce);
            return made;
        };
        return image;
    }();
    return info;
}

} // namespace

const ClassInfo* FindClass(std::string_view name) {
    // Each class declares its properties in its own file.
    static const ClassInfo* const classes[] = {
        &TPanel::Class(),  &TLabel::Class(), &TEdit::Class(),        &TRadioGroup::Class(),
        &TBitBtn::Class(), &SpokenImage(),   &TColorDialog::Class(),
    };
    for (const ClassInfo* info : classes) {
        if (info->name == name) {
            return info;
        }
    }
    return nullptr;
}

const PropertyInfo* FindProperty(const ClassInfo& info, std::string_view name) {
    for (const ClassInfo* c = &info; c != nullptr; c = c->base) {
        for (const PropertyInfo& property : c->properties) {
            if (property.name == name) {
                return &property;
            }
        }
    }
    return nullptr;
}
