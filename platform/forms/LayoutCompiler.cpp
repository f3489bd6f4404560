// layout_compiler LAYOUT FORM_HEADER HEADER SOURCE PLACES
//
// Compiles a form's stored layout into C++ as the program is built, as a UI
// compiler does. HEADER declares the form's controls as fields, named as the
// layout names them, and MakeControls(form); SOURCE defines it, including
// FORM_HEADER for the form's class and handlers; PLACES, free of the toolkit,
// holds each control's box as the layout gives it and each radio group's
// items by their index. The top object of the layout is the form, of its own
// class, derived from TForm.
//
// A mistake in the layout prints "LAYOUT:LINE: what" and ends with 1, writing
// nothing. The source carries the layout's lines, so what only the compiler
// can tell (a handler the form does not have) names the layout's line too.

#include "platform/forms/LayoutParser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// How a property's value is checked and written.
enum class Rule {
    Edge,            // Left, Top, Width, Height: one box, set at once
    Integer,         // any 32-bit integer
    Positive,        // above 0: the display scaling divides by the design's figures
    CharacterHeight, // a font's, negative as fonts are designed
    Colour,          // a 32-bit integer as a TColor
    Boolean,         // true or false
    String,          // any text
    Items,           // a list of strings, each item also a name in PLACES
    Choice,          // one of the names in `choices`
    FocusControl,    // a control of the layout that can take the focus
    Event,           // a handler of the form
};

struct Property {
    std::string_view name;
    Rule rule = Rule::Integer;
    std::string_view setter;
    // Layout name, C++ name. The initializer lets rows leave it out without
    // -Wmissing-field-initializers, which newer clang-tidy calls redundant.
    // NOLINTNEXTLINE(readability-redundant-member-init)
    std::vector<std::pair<std::string_view, std::string_view>> choices = {};
};

struct Class {
    std::string_view name;
    const Class* base = nullptr;
    std::string_view header; // empty: a layout cannot make one
    std::vector<Property> properties;

    const Property* Find(std::string_view propertyName) const {
        for (const Class* c = this; c != nullptr; c = c->base) {
            for (const Property& property : c->properties) {
                if (property.name == propertyName) {
                    return &property;
                }
            }
        }
        return nullptr;
    }

    bool Is(std::string_view className) const {
        for (const Class* c = this; c != nullptr; c = c->base) {
            if (c->name == className) {
                return true;
            }
        }
        return false;
    }
};

// clang-format off
const std::vector<Property> kBox = {
    {"Left", Rule::Edge, ""}, {"Top", Rule::Edge, ""}, {"Width", Rule::Edge, ""}, {"Height", Rule::Edge, ""}};

// A class's own properties after those of its box.
std::vector<Property> WithBox(std::vector<Property> properties) {
    properties.insert(properties.begin(), kBox.begin(), kBox.end());
    return properties;
}

// The classes a layout names, as the platform declares them: name, base,
// header (none: a layout cannot make one), properties. A TControl sits on a
// parent and has a box; a TWinControl holds other controls.
const Class kComponent{"TComponent", nullptr, "", {}};
const Class kControl{"TControl", &kComponent, "", WithBox({
    {"Visible", Rule::Boolean, "SetVisible"},
    {"Align", Rule::Choice, "SetAlign", {{"alNone", "TAlign::alNone"}, {"alClient", "TAlign::alClient"}}}})};
const Class kWinControl{"TWinControl", &kControl, "", {
    {"TabOrder", Rule::Integer, "SetTabOrder"}}};
const Class kForm{"TForm", &kComponent, "", WithBox({
    {"Caption", Rule::String, "SetCaption"},
    {"Font.Name", Rule::String, "SetFontName"},
    {"Font.Height", Rule::CharacterHeight, "SetFontHeight"},
    {"PixelsPerInch", Rule::Positive, "SetDesignPixelsPerInch"},
    {"TextHeight", Rule::Positive, "SetDesignTextHeight"}})};

const Class kMade[] = {
    {"TLabel", &kControl, "platform/controls/Label.h", {
        {"Caption", Rule::String, "SetCaption"},
        {"Alignment", Rule::Choice, "SetAlignment", {{"taLeftJustify", "TAlignment::taLeftJustify"}, {"taRightJustify", "TAlignment::taRightJustify"}, {"taCenter", "TAlignment::taCenter"}}},
        {"FocusControl", Rule::FocusControl, "SetFocusControl"}}},
    {"TEdit", &kWinControl, "platform/controls/Edit.h", {
        {"Text", Rule::String, "SetText"}}},
    {"TBitBtn", &kWinControl, "platform/controls/BitBtn.h", {
        {"Caption", Rule::String, "SetCaption"},
        {"OnClick", Rule::Event, "SetOnClick"}}},
    {"TPanel", &kWinControl, "platform/controls/Panel.h", {}},
    {"TRadioGroup", &kWinControl, "platform/controls/RadioGroup.h", {
        {"Caption", Rule::String, "SetCaption"},
        {"Items", Rule::Items, "SetItems"},
        {"OnClick", Rule::Event, "SetOnClick"}}},
    {"TImage", &kControl, "platform/controls/Image.h", {}},
    {"TColorDialog", &kComponent, "platform/dialogs/ColorDialog.h", {
        {"Ctl3D", Rule::Boolean, "SetCtl3D"},
        {"Color", Rule::Colour, "SetColor"}}},
};
// clang-format on

const Class* FindClass(std::string_view name) {
    for (const Class* c : {&kComponent, &kControl, &kWinControl, &kForm}) {
        if (c->name == name) {
            return c;
        }
    }
    for (const Class& c : kMade) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

// X keeps a window's coordinates in 16 bits: an edge beyond them is on no screen.
constexpr std::int32_t kNearest = -32768;
constexpr std::int32_t kFarthest = 32767;

// A character a thousand pixels high is ten inches tall on the design's
// display, and grows eightfold at the highest resolution the program takes.
constexpr std::int32_t kTallestCharacter = 1000;

std::string Literal(std::int32_t value) {
    // The lowest has no literal of its own type.
    return value == INT32_MIN ? "(-2147483647 - 1)" : std::to_string(value);
}

// Raw UTF-8 stays as it is (the parser took only well-formed text); octal
// escapes cannot run into the characters after them.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '?') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// An item's text as a C++ name: letters with accents lose them, whatever is
// not a letter, digit or '_' goes ("Ret\u00e2ngulo" gives Retangulo).
std::string ItemName(const std::string& text) {
    // U+00C0 to U+00FF; '.' where no letter stands.
    static constexpr std::string_view kLatin1 =
        "AAAAAAACEEEEIIIIDNOOOOO.OUUUUY..aaaaaaaceeeeiiiidnooooo.ouuuuy.y";
    static_assert(kLatin1.size() == 64);
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            (byte >= '0' && byte <= '9') || byte == '_') {
            name += text[i];
        } else if (byte == 0xC3 && i + 1 < text.size()) {
            // The parser let only well-formed UTF-8 through: a continuation byte follows.
            const char letter = kLatin1[static_cast<unsigned char>(text[++i]) - 0x80u];
            if (letter != '.') {
                name += letter;
            }
        }
    }
    return name;
}

// The group's items are named after the group without its lower-case prefix
// of kind ("rgTiposFiguras" gives TiposFiguras).
std::string ItemsNamespace(const std::string& group) {
    const auto first =
        std::find_if(group.begin(), group.end(), [](char c) { return c < 'a' || c > 'z'; });
    return first == group.end() ? group : std::string(first, group.end());
}

std::string UnknownChoice(const Property& property, const std::string& given) {
    std::string known;
    for (const auto& choice : property.choices) {
        known += (known.empty() ? "" : ", ") + std::string(choice.first);
    }
    return "unknown value '" + given + "' for " + std::string(property.name) + " (one of " + known +
           ")";
}

// The line that makes the object as a field of the form.
std::string MakeStatement(const LayoutObject& object, const Class& type,
                          const std::string& parentAccess) {
    const std::string className(type.name);
    const std::string make =
        type.Is("TControl")
            ? "make.Control<" + className + ">(" + Literal(object.name) + ", " + parentAccess + ")"
            : "make.Component<" + className + ">(" + Literal(object.name) + ")";
    return "form." + object.name + " = " + make + ";";
}

struct Statement {
    int line = 0;
    std::string code;
};

struct Place {
    std::string className, name;
    int parent = -1;
    std::array<std::int32_t, 4> box{};
};

// Compiles the tree it keeps: what it makes refers into it.
class Compiler {
public:
    // Raises ELayoutError for the first mistake.
    Compiler(LayoutObject form, std::string fileName, std::string linePath)
        : form_(std::move(form)), fileName_(std::move(fileName)), linePath_(std::move(linePath)) {
        if (const Class* known = FindClass(form_.className)) {
            Fail(form_.line, "the top object is the form, of a class of its own, not a " +
                                 std::string(known->name));
        }
        statements_.push_back({form_.line, "form.SetName(" + Literal(form_.name) + ");"});
        places_.push_back({form_.className, form_.name, -1, {}});
        Properties(form_, kForm, "form.", 0);
        Children(form_, "&form", 0);
        CheckReferences();
    }

    std::string Header() const {
        std::string out = Banner() + "#pragma once\n\n";
        std::set<std::string_view> headers;
        for (const Made& made : made_) {
            if (!made.type->header.empty()) {
                headers.insert(made.type->header);
            }
        }
        for (const std::string_view header : headers) {
            out += "#include \"" + std::string(header) + "\"\n";
        }
        out += "\nclass " + form_.className + ";\n\n" + "// The controls " + LayoutName() +
               " makes, each the field of its name.\nstruct " + form_.className + "Controls {\n";
        for (const Made& made : made_) {
            out +=
                "    " + std::string(made.type->name) + "* " + made.object->name + " = nullptr;\n";
        }
        return out + "};\n\n// Makes the form's controls into it and its fields as " +
               LayoutName() + "\n// describes them, each event bound to the form's handler.\n" +
               "void MakeControls(" + form_.className + "& form);\n";
    }

    std::string Source(const std::string& formHeader) const {
        std::string out = Banner() + "#include \"" + formHeader + "\"\n\n" +
                          "#include \"platform/forms/ControlMaker.h\"\n\n" + "void MakeControls(" +
                          form_.className + "& form) {\n";
        for (const Statement& statement : statements_) {
            out += Line(statement.line) + "    " + statement.code + "\n";
        }
        out += "    {\n        TControlMaker make(form);\n";
        for (const Statement& statement : making_) {
            out += Line(statement.line) + "        " + statement.code + "\n";
        }
        out += "    }\n";
        for (const Statement& statement : references_) {
            out += Line(statement.line) + "    " + statement.code + "\n";
        }
        return out + "}\n";
    }

    std::string Places() const {
        std::string out = Banner() + "#pragma once\n\n#include <string_view>\n\n" +
                          "// Each control of " + LayoutName() +
                          " with a box, the form first: the window's\n"
                          "// place and outer size for the form, for the others their box within "
                          "the\n// client area of their parent, whose row `parent` gives.\n" +
                          "struct " + form_.className + "Place {\n" +
                          "    std::string_view className, name;\n    int parent = -1;\n" +
                          "    int left = 0, top = 0, width = 0, height = 0;\n};\n\n" +
                          "inline constexpr " + form_.className + "Place k" + form_.className +
                          "Places[] = {\n";
        for (const Place& place : places_) {
            out += "    {\"" + place.className + "\", \"" + place.name + "\", " +
                   std::to_string(place.parent);
            for (const std::int32_t edge : place.box) {
                out += ", " + std::to_string(edge);
            }
            out += "},\n";
        }
        out += "};\n";
        for (const auto& [group, items] : items_) {
            out += "\n// The items of " + group + ", by their index.\nnamespace " +
                   ItemsNamespace(group) + " {\n\nenum Item : int {";
            for (std::size_t i = 0; i < items.size(); ++i) {
                out += (i == 0 ? " " : ", ") + items[i] + " = " + std::to_string(i);
            }
            out += " };\ninline constexpr int kCount = " + std::to_string(items.size()) +
                   ";\n\n} // namespace " + ItemsNamespace(group) + "\n";
        }
        return out;
    }

private:
    // A control or other component the layout makes.
    struct Made {
        const LayoutObject* object = nullptr;
        const Class* type = nullptr;
    };

    struct Reference {
        const LayoutProperty* property = nullptr;
        Rule rule = Rule::Integer;
        std::string call;
    };

    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw ELayoutError(fileName_, line, what);
    }

    std::string Banner() const {
        return "// Made by layout_compiler from " + LayoutName() +
               ": change the layout, not this file.\n";
    }

    std::string LayoutName() const { return std::filesystem::path(fileName_).filename().string(); }

    std::string Line(int line) const {
        return "#line " + std::to_string(line) + " " + Literal(linePath_) + "\n";
    }

    void Children(const LayoutObject& parent, const std::string& parentAccess, int parentPlace) {
        for (const LayoutObject& child : parent.children) {
            const Class* type = FindClass(child.className);
            if (type == nullptr) {
                Fail(child.line, "unknown class '" + child.className + "'");
            }
            if (type->header.empty()) {
                Fail(child.line, "a layout cannot make a " + child.className);
            }
            const std::string field = "form." + child.name;
            made_.push_back({&child, type});
            making_.push_back({child.line, MakeStatement(child, *type, parentAccess)});
            int place = -1;
            if (type->Is("TControl")) {
                place = static_cast<int>(places_.size());
                places_.push_back({child.className, child.name, parentPlace, {}});
            }
            Properties(child, *type, field + "->", place);
            if (!child.children.empty() && !type->Is("TWinControl")) {
                Fail(child.children.front().line,
                     "'" + child.name + "' (" + child.className + ") cannot hold other controls");
            }
            Children(child, field, place);
        }
    }

    template <typename T>
    const T& Need(const LayoutProperty& p, const T* value, LayoutValueKind wanted) const {
        if (value == nullptr) {
            Fail(p.line, p.name + " needs " + std::string(LayoutValueKindName(wanted)) + ", not " +
                             std::string(LayoutValueKindName(p.value.Kind())));
        }
        return *value;
    }

    std::int32_t Integer(const LayoutProperty& p) const {
        return Need(p, p.value.Integer(), LayoutValueKind::Integer);
    }

    void Properties(const LayoutObject& object, const Class& type, const std::string& access,
                    int place) {
        std::array<std::optional<std::int32_t>, 4> box;
        std::optional<std::size_t> boxAt;
        std::vector<Statement>& into = &type == &kForm ? statements_ : making_;
        for (const LayoutProperty& p : object.properties) {
            const Property* property = type.Find(p.name);
            if (property == nullptr) {
                Fail(p.line, object.className + " has no property '" + p.name + "'");
            }
            const std::string call = access + std::string(property->setter) + "(";
            switch (property->rule) {
            case Rule::Edge: {
                const std::int32_t edge = Integer(p);
                if (edge < kNearest || edge > kFarthest) {
                    Fail(p.line, p.name + " of " + std::to_string(edge) + " is on no screen");
                }
                const auto at = std::find_if(kBox.begin(), kBox.end(),
                                             [&](const Property& e) { return e.name == p.name; });
                box[static_cast<std::size_t>(at - kBox.begin())] = edge;
                if (!boxAt) {
                    // Set at the place of its first edge, once all four are known.
                    boxAt = into.size();
                    into.push_back({p.line, ""});
                }
                break;
            }
            case Rule::Integer:
                into.push_back({p.line, call + Literal(Integer(p)) + ");"});
                break;
            case Rule::Positive:
                if (Integer(p) <= 0) {
                    Fail(p.line, p.name + " must be positive");
                }
                into.push_back({p.line, call + Literal(Integer(p)) + ");"});
                break;
            case Rule::CharacterHeight:
                if (Integer(p) >= 0) {
                    Fail(p.line, p.name + " is a character height and must be negative");
                }
                if (Integer(p) < -kTallestCharacter) {
                    Fail(p.line, p.name + " of " + std::to_string(Integer(p)) +
                                     " is taller than a character can be (at most " +
                                     std::to_string(kTallestCharacter) + " pixels)");
                }
                into.push_back({p.line, call + Literal(-Integer(p)) + ");"});
                break;
            case Rule::Colour:
                into.push_back(
                    {p.line, call + "static_cast<TColor>(" + Literal(Integer(p)) + "));"});
                break;
            case Rule::Boolean: {
                const bool value = Need(p, p.value.Boolean(), LayoutValueKind::Boolean);
                into.push_back({p.line, call + (value ? "true" : "false") + ");"});
                break;
            }
            case Rule::String:
                into.push_back(
                    {p.line,
                     call + Literal(Need(p, p.value.String(), LayoutValueKind::String)) + ");"});
                break;
            case Rule::Items:
                into.push_back({p.line, call + Items(object, p) + ");"});
                break;
            case Rule::Choice: {
                const std::string& given =
                    Need(p, p.value.Identifier(), LayoutValueKind::Identifier);
                const auto found = std::find_if(property->choices.begin(), property->choices.end(),
                                                [&](const auto& c) { return c.first == given; });
                if (found == property->choices.end()) {
                    Fail(p.line, UnknownChoice(*property, given));
                }
                into.push_back({p.line, call + std::string(found->second) + ");"});
                break;
            }
            case Rule::FocusControl:
            case Rule::Event:
                Need(p, p.value.Identifier(), LayoutValueKind::Identifier);
                // Once every control is made: a name may come later in the file.
                pending_.push_back({&p, property->rule, call});
                break;
            }
        }
        if (!boxAt) {
            return;
        }
        std::string missing;
        for (std::size_t i = 0; i < box.size(); ++i) {
            if (!box[i]) {
                missing += (missing.empty() ? "" : ", ") + std::string(kBox[i].name);
            }
        }
        if (!missing.empty()) {
            Fail(object.line,
                 "'" + object.name + "' needs Left, Top, Width and Height; it has no " + missing);
        }
        const std::string edges = Literal(*box[0]) + ", " + Literal(*box[1]) + ", " +
                                  Literal(*box[2]) + ", " + Literal(*box[3]);
        into[*boxAt].code = &type == &kForm ? "form.SetWindowBounds(QRect(" + edges + "));"
                                            : access + "SetBounds(" + edges + ");";
        if (place >= 0) {
            places_[static_cast<std::size_t>(place)].box = {*box[0], *box[1], *box[2], *box[3]};
        }
    }

    std::string Items(const LayoutObject& group, const LayoutProperty& p) {
        const auto& items = Need(p, p.value.StringList(), LayoutValueKind::StringList);
        std::vector<std::string>& names = items_[group.name];
        std::string list = "{";
        for (const std::string& item : items) {
            const std::string name = ItemName(item);
            if (name.empty() || (name.front() >= '0' && name.front() <= '9') ||
                std::find(names.begin(), names.end(), name) != names.end()) {
                Fail(p.line, "item '" + item + "' of " + group.name + " gives no name of its own");
            }
            names.push_back(name);
            list += (list.size() > 1 ? ", " : "") + Literal(item);
        }
        return list + "}";
    }

    void CheckReferences() {
        for (const Reference& reference : pending_) {
            const LayoutProperty& p = *reference.property;
            const std::string& name = *p.value.Identifier();
            if (reference.rule == Rule::Event) {
                // A handler the form does not have the compiler tells, at this line.
                references_.push_back({p.line, reference.call + "[&form](TObject* sender) { form." +
                                                   name + "(sender); });"});
                continue;
            }
            const auto target = std::find_if(made_.begin(), made_.end(),
                                             [&](const Made& m) { return m.object->name == name; });
            if (target == made_.end()) {
                Fail(p.line, p.name + " names '" + name + "', which the layout does not make");
            }
            if (!target->type->Is("TWinControl")) {
                Fail(p.line, p.name + " cannot refer to '" + name + "', a " +
                                 std::string(target->type->name));
            }
            references_.push_back({p.line, reference.call + "form." + name + ");"});
        }
    }

    const LayoutObject form_;
    std::string fileName_;
    std::string linePath_;
    std::vector<Made> made_;
    std::vector<Statement> statements_; // the form's own properties
    std::vector<Statement> making_;     // the controls and theirs
    std::vector<Statement> references_; // what names a control or a handler
    std::vector<Reference> pending_;
    std::vector<Place> places_;
    std::map<std::string, std::vector<std::string>> items_;
};

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fputs("usage: layout_compiler LAYOUT FORM_HEADER HEADER SOURCE PLACES\n", stderr);
        return 2;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string& layout = args[0];
    const std::optional<std::string> text = ReadFile(layout);
    if (!text) {
        std::fprintf(stderr, "%s: cannot be read\n", layout.c_str());
        return 1;
    }
    std::optional<Compiler> compiler;
    try {
        compiler.emplace(ParseLayout(*text, layout), layout,
                         std::filesystem::absolute(layout).lexically_normal().string());
    } catch (const ELayoutError& error) {
        std::fprintf(stderr, "%s\n", error.Message().c_str());
        return 1;
    }
    const std::pair<const std::string&, std::string> outputs[] = {
        {args[2], compiler->Header()},
        {args[3], compiler->Source(args[1])},
        {args[4], compiler->Places()},
    };
    for (const auto& [path, content] : outputs) {
        if (!WriteFile(path, content)) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
