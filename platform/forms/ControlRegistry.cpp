#include "platform/forms/ControlRegistry.h"

#include "platform/controls/BitBtn.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioGroup.h"
#include "platform/desktop/Announcement.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/forms/Form.h"

#include <algorithm>
#include <utility>

namespace {

// Properties are found in the table of the class that declares them, so the
// component is always of that class or one derived from it.
template <typename C> PropertyInfo IntegerProperty(std::string_view name, void (C::*set)(int)) {
    return {name, [set](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
                (static_cast<C&>(c).*set)(context.Integer(p));
            }};
}

// What the display scaling divides by.
template <typename C>
PropertyInfo PositiveIntegerProperty(std::string_view name, void (C::*set)(int)) {
    return {name, [set](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
                const int value = context.Integer(p);
                if (value <= 0) {
                    context.Fail(p, p.name + " must be positive");
                }
                (static_cast<C&>(c).*set)(value);
            }};
}

template <typename C> PropertyInfo BooleanProperty(std::string_view name, void (C::*set)(bool)) {
    return {name, [set](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
                (static_cast<C&>(c).*set)(context.Boolean(p));
            }};
}

template <typename C>
PropertyInfo StringProperty(std::string_view name, void (C::*set)(const std::string&)) {
    return {name, [set](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
                (static_cast<C&>(c).*set)(context.String(p));
            }};
}

template <typename C, typename E>
PropertyInfo EnumProperty(std::string_view name, std::vector<std::pair<std::string_view, E>> values,
                          void (C::*set)(E)) {
    return {name, [values = std::move(values), set](TComponent& c, const LayoutProperty& p,
                                                    LayoutContext& context) {
                const std::string& given = context.Identifier(p);
                const auto found = std::find_if(values.begin(), values.end(),
                                                [&](const auto& v) { return v.first == given; });
                if (found == values.end()) {
                    std::string known;
                    for (const auto& v : values) {
                        known += (known.empty() ? "" : ", ") + std::string(v.first);
                    }
                    context.Fail(p, "unknown value '" + given + "' for " + p.name + " (one of " +
                                        known + ")");
                }
                (static_cast<C&>(c).*set)(found->second);
            }};
}

template <typename C>
PropertyInfo EventProperty(std::string_view name, void (C::*set)(TNotifyEvent)) {
    return {name, [set](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
                context.ResolveHandler(p, [&c, set](TNotifyEvent handler) {
                    (static_cast<C&>(c).*set)(std::move(handler));
                });
            }};
}

template <typename C, typename Target>
PropertyInfo ReferenceProperty(std::string_view name, void (C::*set)(Target*)) {
    return {name, [set](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
                context.Resolve(p, [&c, &p, &context, set](TComponent& named) {
                    auto* target = dynamic_cast<Target*>(&named);
                    if (target == nullptr) {
                        context.Fail(p, p.name + " cannot refer to '" + named.Name() + "'");
                    }
                    (static_cast<C&>(c).*set)(target);
                });
            }};
}

// The form's place and size are its window's, frame included.
PropertyInfo WindowProperty(std::string_view name, void (*set)(QRect&, int)) {
    return {name, [set](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
                auto& form = static_cast<TForm&>(c);
                QRect bounds = form.WindowBounds();
                set(bounds, context.Integer(p));
                form.SetWindowBounds(bounds);
            }};
}

template <typename T> std::unique_ptr<TComponent> Make() {
    return std::make_unique<T>();
}

// What is drawn on a picture is also said to a screen reader.
std::unique_ptr<TComponent> MakeImage() {
    auto image = std::make_unique<TImage>();
    image->SetSpeaker(&Announce);
    return image;
}

const std::vector<std::pair<std::string_view, TAlign>> kAligns = {{"alNone", TAlign::alNone},
                                                                  {"alClient", TAlign::alClient}};

const std::vector<std::pair<std::string_view, TAlignment>> kAlignments = {
    {"taLeftJustify", TAlignment::taLeftJustify},
    {"taRightJustify", TAlignment::taRightJustify},
    {"taCenter", TAlignment::taCenter}};

const ClassInfo kComponent{"TComponent", nullptr, {}, {}};

const ClassInfo kControl{"TControl",
                         &kComponent,
                         {},
                         {
                             IntegerProperty("Left", &TControl::SetLeft),
                             IntegerProperty("Top", &TControl::SetTop),
                             IntegerProperty("Width", &TControl::SetWidth),
                             IntegerProperty("Height", &TControl::SetHeight),
                             BooleanProperty("Visible", &TControl::SetVisible),
                             EnumProperty("Align", kAligns, &TControl::SetAlign),
                         }};

const ClassInfo kWinControl{
    "TWinControl", &kControl, {}, {IntegerProperty("TabOrder", &TWinControl::SetTabOrder)}};

const ClassInfo kClasses[] = {
    {TForm::kClassName,
     &kComponent,
     {},
     {
         StringProperty("Caption", &TForm::SetCaption),
         WindowProperty("Left", [](QRect& r, int v) { r.moveLeft(v); }),
         WindowProperty("Top", [](QRect& r, int v) { r.moveTop(v); }),
         WindowProperty("Width", [](QRect& r, int v) { r.setWidth(v); }),
         WindowProperty("Height", [](QRect& r, int v) { r.setHeight(v); }),
         StringProperty("Font.Name", &TForm::SetFontName),
         {"Font.Height",
          [](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
              // Negative: the height of the characters, as fonts are designed.
              const int height = context.Integer(p);
              if (height >= 0) {
                  context.Fail(p, "Font.Height is a character height and must be negative");
              }
              static_cast<TForm&>(c).SetFontHeight(-height);
          }},
         PositiveIntegerProperty("PixelsPerInch", &TForm::SetDesignPixelsPerInch),
         PositiveIntegerProperty("TextHeight", &TForm::SetDesignTextHeight),
     }},
    {TPanel::kClassName, &kWinControl, Make<TPanel>, {}},
    {TLabel::kClassName,
     &kControl,
     Make<TLabel>,
     {
         StringProperty("Caption", &TLabel::SetCaption),
         EnumProperty("Alignment", kAlignments, &TLabel::SetAlignment),
         ReferenceProperty("FocusControl", &TLabel::SetFocusControl),
     }},
    {TEdit::kClassName, &kWinControl, Make<TEdit>, {StringProperty("Text", &TEdit::SetText)}},
    {TRadioGroup::kClassName,
     &kWinControl,
     Make<TRadioGroup>,
     {
         StringProperty("Caption", &TRadioGroup::SetCaption),
         {"Items",
          [](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
              static_cast<TRadioGroup&>(c).SetItems(context.StringList(p));
          }},
         EventProperty("OnClick", &TRadioGroup::SetOnClick),
     }},
    {TBitBtn::kClassName,
     &kWinControl,
     Make<TBitBtn>,
     {
         StringProperty("Caption", &TBitBtn::SetCaption),
         EventProperty("OnClick", &TBitBtn::SetOnClick),
     }},
    {TImage::kClassName, &kControl, MakeImage, {}},
    {TColorDialog::kClassName,
     &kComponent,
     Make<TColorDialog>,
     {
         BooleanProperty("Ctl3D", &TColorDialog::SetCtl3D),
         {"Color",
          [](TComponent& c, const LayoutProperty& p, LayoutContext& context) {
              static_cast<TColorDialog&>(c).SetColor(static_cast<TColor>(context.Integer(p)));
          }},
     }},
};

} // namespace

const ClassInfo* FindClass(std::string_view name) {
    for (const ClassInfo& info : kClasses) {
        if (info.name == name) {
            return &info;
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
