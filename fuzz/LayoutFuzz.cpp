// Feeds arbitrary bytes to the layout parser. A rejection is an ELayoutError
// whose message is exactly "<file>:<line>: <what>" with a line of the text,
// and the same error comes from the text cut after that line, so the line
// really is where reading stopped. An accepted tree keeps the rules of a
// layout (lines in file order, unique names), reads the same every time, and
// written back out with LayoutText() reads as the same tree.

#include "platform/forms/LayoutParser.h"
#include "support/LayoutText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace {

const char* const kFile = "fuzz.layout";

void Check(bool invariant) {
    if (!invariant) {
        __builtin_trap();
    }
}

// As an editor numbers them: a last line without its line break still counts.
int CountLines(std::string_view text) {
    int lines = 0;
    for (const char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// Lines 1..last with their line breaks.
std::string_view Through(std::string_view text, int last) {
    std::size_t end = 0;
    for (int line = 0; line < last && end < text.size(); ++line) {
        const std::size_t found = text.find('\n', end);
        end = found == std::string_view::npos ? text.size() : found + 1;
    }
    return text.substr(0, end);
}

// What an ELayoutError said; errors are not copied.
struct Rejection {
    std::string fileName;
    int line;
    std::string what, message;
};

std::variant<LayoutObject, Rejection> Parse(std::string_view text) {
    try {
        return ParseLayout(text, kFile);
    } catch (const ELayoutError& error) {
        LayoutErrorParts parts = SplitLayoutError(error, kFile);
        return Rejection{std::move(parts.fileName), parts.line, std::move(parts.what),
                         error.Message()};
    } catch (...) {
        // Any other exception is a broken promise.
        Check(false);
        throw;
    }
}

bool IsName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

// A property name is names joined by dots: "Font.Height".
bool IsDottedName(std::string_view name) {
    for (;;) {
        const std::size_t dot = name.find('.');
        if (!IsName(name.substr(0, dot))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        name.remove_prefix(dot + 1);
    }
}

// Every object and property on a line of its own, in file order after its
// owner's line, each child after the closing brace of the one before it;
// names as the rules allow. Gives the last line the object's contents take.
int CheckObject(const LayoutObject& object, int lines, int depth, std::set<std::string>& names,
                std::set<int>& used) {
    Check(depth <= kMaxLayoutDepth);
    Check(IsName(object.className) && IsName(object.name));
    Check(names.insert(object.name).second);
    Check(object.line >= 1 && object.line <= lines && used.insert(object.line).second);

    int last = object.line;
    int previous = object.line;
    std::set<std::string> properties;
    for (const LayoutProperty& property : object.properties) {
        Check(IsDottedName(property.name) && properties.insert(property.name).second);
        Check(property.line > previous && property.line <= lines);
        Check(used.insert(property.line).second);
        const std::string* identifier = property.value.Identifier();
        Check(!identifier ||
              (IsName(*identifier) && *identifier != "true" && *identifier != "false"));
        previous = last = property.line;
    }
    previous = object.line;
    for (const LayoutObject& child : object.children) {
        Check(child.line > previous);
        const int end = CheckObject(child, lines, depth + 1, names, used);
        // The child's closing brace takes the line after its contents.
        Check(end < lines);
        previous = end + 1;
        last = std::max(last, previous);
    }
    return last;
}

// Field by field; values by their variant, not by their text.
bool Same(const LayoutObject& a, const LayoutObject& b, bool withLines) {
    if (a.className != b.className || a.name != b.name || (withLines && a.line != b.line) ||
        a.properties.size() != b.properties.size() || a.children.size() != b.children.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.properties.size(); ++i) {
        const LayoutProperty& p = a.properties[i];
        const LayoutProperty& q = b.properties[i];
        if (p.name != q.name || !(p.value == q.value) || (withLines && p.line != q.line)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.children.size(); ++i) {
        if (!Same(a.children[i], b.children[i], withLines)) {
            return false;
        }
    }
    return true;
}

void Write(const LayoutObject& object, std::string& out) {
    out += object.className + " " + object.name + " {\n";
    for (const LayoutProperty& property : object.properties) {
        out += property.name + " = " + LayoutText(property.value) + "\n";
    }
    for (const LayoutObject& child : object.children) {
        Write(child, out);
    }
    out += "}\n";
}

void CheckRejection(const Rejection& error, std::string_view text) {
    const int lines = CountLines(text);
    Check(error.fileName == kFile);
    Check(error.line >= 1 && error.line <= lines + 1);
    Check(!error.what.empty());
    Check(error.message ==
          std::string(kFile) + ":" + std::to_string(error.line) + ": " + error.what);

    // Reading goes line by line, so nothing after the named line can matter.
    const auto cut = Parse(Through(text, error.line));
    const auto* again = std::get_if<Rejection>(&cut);
    Check(again != nullptr && again->message == error.message);
}

void CheckAccepted(const LayoutObject& tree, std::string_view text) {
    const int lines = CountLines(text);
    std::set<std::string> names;
    std::set<int> used;
    Check(CheckObject(tree, lines, 1, names, used) < lines);

    const auto again = Parse(text);
    const auto* same = std::get_if<LayoutObject>(&again);
    Check(same != nullptr && Same(tree, *same, true));

    std::string written;
    Write(tree, written);
    const auto reread = Parse(written);
    const auto* copy = std::get_if<LayoutObject>(&reread);
    Check(copy != nullptr && Same(tree, *copy, false));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = Parse(text);
    if (const auto* error = std::get_if<Rejection>(&result)) {
        CheckRejection(*error, text);
    } else {
        CheckAccepted(std::get<LayoutObject>(result), text);
    }
    return 0;
}
