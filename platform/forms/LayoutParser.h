#pragma once

#include "platform/rtl/Exception.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The reader of a window's stored layout: turns the text into a tree of
// objects and properties and knows nothing of controls. The build's
// layout_compiler turns the tree into the C++ that makes them.
//
// The text, UTF-8, one item per line, spaces around each line ignored:
//
//     # a comment line; blank lines are ignored
//     TForm1 Form1 {
//         Caption = "Form1"
//         Font.Height = -10
//         Visible = false
//         Align = alClient
//         Items = ["Circulo", "Ret\u00e2ngulo"]
//         TPanel pnFigura {
//         }
//     }
//
// Exactly one object at the top; object names unique in the whole file,
// property names unique in their object; names compared exactly, case included.

// A bare name as a value: an enumeration value, a control or a handler.
struct LayoutIdentifier {
    std::string name;

    bool operator==(const LayoutIdentifier&) const = default;
};

// In the order of the alternatives of LayoutValue::data.
enum class LayoutValueKind { Integer, String, Boolean, Identifier, StringList };

struct LayoutValue {
    std::variant<std::int32_t, std::string, bool, LayoutIdentifier, std::vector<std::string>> data;

    LayoutValueKind Kind() const { return static_cast<LayoutValueKind>(data.index()); }

    // Each gives the value if it is of that kind, else nullptr.
    const std::int32_t* Integer() const { return std::get_if<std::int32_t>(&data); }
    const std::string* String() const { return std::get_if<std::string>(&data); }
    const bool* Boolean() const { return std::get_if<bool>(&data); }
    const std::string* Identifier() const {
        const auto* identifier = std::get_if<LayoutIdentifier>(&data);
        return identifier ? &identifier->name : nullptr;
    }
    const std::vector<std::string>* StringList() const {
        return std::get_if<std::vector<std::string>>(&data);
    }

    bool operator==(const LayoutValue&) const = default;
};

// "an integer", "a string", ... for messages such as "Left needs an integer, not a string".
std::string_view LayoutValueKindName(LayoutValueKind kind);

struct LayoutProperty {
    std::string name; // dotted for a part of a property: "Font.Name"
    LayoutValue value;
    int line;
};

struct LayoutObject {
    std::string className, name;
    int line;
    std::vector<LayoutProperty> properties; // in file order
    std::vector<LayoutObject> children;     // in file order
};

// A malformed layout. The message is "<file>:<line>: <what>".
class ELayoutError : public Exception {
public:
    ELayoutError(const std::string& fileName, int line, const std::string& what);
};

// Objects nest at most this deep, the top-level object being level 1.
inline constexpr int kMaxLayoutDepth = 64;

// Reads a whole layout. Raises ELayoutError for the first mistake; the file
// name is used only in the message.
LayoutObject ParseLayout(std::string_view text, std::string_view fileName);
