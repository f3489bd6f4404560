/*
 * Turns the text of a form's layout into a tree of objects with their properties, or raises
 * ELayoutError at the first mistake. Parse cuts the text into lines, and ParseLine decides from a
 * line's first characters whether it closes an object, sets a property or opens an object. A
 * Cursor carries the reading position from one helper to the next, each leaving it just past what
 * it took. Open objects wait on a stack: a property goes to the innermost one, and a closed object
 * moves into the one around it or, if there is none, becomes the result.
 */
#include "platform/forms/LayoutParser.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// A line break is not among these, as Parse has already cut the text at '\n'. '\r' is, so Trim
// takes it off the end of lines that end in "\r\n".
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}

std::optional<int> HexDigit(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

// Gives a view into the same characters, empty if they are all spaces.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Hex(unsigned char byte) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
    return buffer;
}

// A character for a message: printable ASCII as itself, anything else (a NUL,
// a piece of a UTF-8 sequence) by its byte, so the message stays readable.
std::string Describe(char c) {
    // Where char is signed, a byte such as 0xC3 is negative; the cast makes the range test and Hex
    // see 195.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    return "byte " + Hex(byte);
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One line, already trimmed, read from left to right.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // Only when not at the end.
    char Peek() const { return text_[pos_]; }
    // Like Peek, only when not at the end.
    char Next() { return text_[pos_++]; }
    // False at the end, so At and Take need no check before them.
    bool At(char c) const { return !AtEnd() && text_[pos_] == c; }
    bool Take(char c) {
        if (!At(c)) {
            return false;
        }
        ++pos_;
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && IsSpace(text_[pos_])) {
            ++pos_;
        }
    }
    std::size_t Pos() const { return pos_; }
    // What was read since `start`, a position got earlier from Pos; a view into the line, not a
    // copy.
    std::string_view From(std::size_t start) const { return text_.substr(start, pos_ - start); }

    // Only when at an identifier's first character.
    std::string_view Identifier() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsIdentifierChar(text_[pos_])) {
            ++pos_;
        }
        return From(start);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Reads line by line with an explicit stack of open objects, so no depth of
// nesting in the text can run the machine's stack out.
class Parser {
public:
    explicit Parser(std::string_view fileName) : fileName_(fileName) {}

    // Works once per Parser: the result is moved out, and the names seen stay recorded.
    LayoutObject Parse(std::string_view text) {
        int number = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // The last line may lack its line break.
            if (end == std::string_view::npos) {
                end = text.size();
            }
            ++number;
            line_ = number;
            ParseLine(Trim(text.substr(start, end - start)));
            // After a final '\n' this equals the text's size and the loop ends, so "a\n" counts as
            // one line, not two.
            start = end + 1;
        }

        // Both end-of-file mistakes are reported at the last line.
        line_ = number > 0 ? number : 1;
        // With several objects open, the message names the innermost, the last one opened.
        if (!open_.empty()) {
            const LayoutObject& object = open_.back().object;
            Fail("unclosed object '" + object.name + "' opened at line " +
                 std::to_string(object.line));
        }
        // Reached when the text held nothing but blank lines and comments.
        if (!top_) {
            Fail("empty layout");
        }
        return std::move(*top_);
    }

private:
    struct OpenObject {
        LayoutObject object;
        // The line each property was first set at, by its full dotted name. Kept per object, so
        // two objects can each have a Caption.
        std::unordered_map<std::string, int> propertyLines;
    };

    [[noreturn]] void Fail(const std::string& what) const {
        throw ELayoutError(std::string(fileName_), line_, what);
    }

    void ParseLine(std::string_view content) {
        // '#' starts a comment only as the first character of a line; after a value it is refused
        // as further text.
        if (content.empty() || content.front() == '#') {
            return;
        }
        Cursor cursor(content);
        // Tested before `top_`, so a surplus '}' after the finished form is reported as an
        // unexpected '}' and not as text after the object.
        if (cursor.Take('}')) {
            CloseObject(cursor);
            return;
        }
        if (top_) {
            Fail("text after the top-level object");
        }
        if (!IsIdentifierStart(cursor.Peek())) {
            Fail("expected a property or an object, found " + Describe(cursor.Peek()));
        }

        // A property and an object both start with a name; what follows tells them apart.
        // "Font.Height = -11" goes on with '=', "TLabel Label1 {" with a second name.
        const std::string name = DottedName(cursor);
        cursor.SkipSpaces();
        if (cursor.Take('=')) {
            ParseProperty(name, cursor);
            return;
        }
        const bool dotted = name.find('.') != std::string::npos;
        if (!dotted && !cursor.AtEnd() && IsIdentifierStart(cursor.Peek())) {
            OpenObjectLine(name, cursor);
            return;
        }
        if (!dotted && cursor.At('{')) {
            Fail("expected an object name between '" + name + "' and '{'");
        }
        Fail("expected '=' after property name '" + name + "'");
    }

    // Takes no spaces around a dot: "Font. Name" fails here, while "Font .Name" ends the name at
    // Font and fails in ParseLine for want of '='.
    std::string DottedName(Cursor& cursor) const {
        std::string name(cursor.Identifier());
        while (cursor.Take('.')) {
            if (cursor.AtEnd() || !IsIdentifierStart(cursor.Peek())) {
                Fail("expected a name after '" + name + ".'");
            }
            name += '.';
            name += cursor.Identifier();
        }
        return name;
    }

    void OpenObjectLine(const std::string& className, Cursor& cursor) {
        const std::string name(cursor.Identifier());
        cursor.SkipSpaces();
        if (!cursor.Take('{')) {
            Fail("expected '{' after object name '" + name + "'");
        }
        cursor.SkipSpaces();
        if (!cursor.AtEnd()) {
            Fail("text after '{'");
        }
        // The stack's size is the depth so far, the top object being level 1. This parser does not
        // recurse, but what uses the tree does: the compiler's Children, and the destruction of
        // nested objects.
        if (open_.size() >= static_cast<std::size_t>(kMaxLayoutDepth)) {
            Fail("objects nested deeper than " + std::to_string(kMaxLayoutDepth) + " levels");
        }
        // Names must be unique in the whole layout, not just among siblings, since the compiler
        // makes each a field of one struct. try_emplace keeps the earlier line when the name is
        // taken, which the message then gives.
        const auto [first, isNew] = objectLines_.try_emplace(name, line_);
        if (!isNew) {
            Fail("duplicate object name '" + name + "' (first at line " +
                 std::to_string(first->second) + ")");
        }
        open_.push_back(OpenObject{LayoutObject{className, name, line_, {}, {}}, {}});
    }

    void CloseObject(Cursor& cursor) {
        if (open_.empty()) {
            Fail("unexpected '}'");
        }
        cursor.SkipSpaces();
        if (!cursor.AtEnd()) {
            Fail("text after '}'");
        }
        // Moved out first, since pop_back destroys the entry. Siblings close in the order they are
        // written, so `children` keeps that order.
        LayoutObject closed = std::move(open_.back().object);
        open_.pop_back();
        // Setting `top_` is also what makes ParseLine refuse further objects and properties.
        if (open_.empty()) {
            top_ = std::move(closed);
        } else {
            open_.back().object.children.push_back(std::move(closed));
        }
    }

    void ParseProperty(const std::string& name, Cursor& cursor) {
        if (open_.empty()) {
            Fail("property '" + name + "' outside any object");
        }
        // Read before the duplicate check, so a bad value in a repeated property is the mistake
        // reported.
        LayoutValue value = Value(cursor);
        cursor.SkipSpaces();
        if (!cursor.AtEnd()) {
            Fail("text after the value of '" + name + "'");
        }
        OpenObject& owner = open_.back();
        const auto [first, isNew] = owner.propertyLines.try_emplace(name, line_);
        if (!isNew) {
            Fail("duplicate property '" + name + "' (first at line " +
                 std::to_string(first->second) + ")");
        }
        owner.object.properties.push_back(LayoutProperty{name, std::move(value), line_});
    }

    // The first character settles the kind of value. What is left on the line is for ParseProperty
    // to refuse: "12abc" yields 12, then fails on "abc".
    LayoutValue Value(Cursor& cursor) const {
        cursor.SkipSpaces();
        if (cursor.AtEnd()) {
            Fail("expected a value after '='");
        }
        const char c = cursor.Peek();
        if (c == '"') {
            return LayoutValue{String(cursor)};
        }
        if (c == '[') {
            return LayoutValue{StringList(cursor)};
        }
        if (c == '-' || IsDigit(c)) {
            return LayoutValue{Integer(cursor)};
        }
        if (IsIdentifierStart(c)) {
            const std::string_view word = cursor.Identifier();
            // Only these exact spellings are Booleans; "True" is an ordinary name.
            if (word == "true" || word == "false") {
                return LayoutValue{word == "true"};
            }
            return LayoutValue{LayoutIdentifier{std::string(word)}};
        }
        Fail("expected a value after '=', found " + Describe(c));
    }

    std::int32_t Integer(Cursor& cursor) const {
        const std::size_t start = cursor.Pos();
        cursor.Take('-');
        if (cursor.AtEnd() || !IsDigit(cursor.Peek())) {
            Fail("expected digits after '-'");
        }
        while (!cursor.AtEnd() && IsDigit(cursor.Peek())) {
            cursor.Next();
        }
        const std::string_view literal = cursor.From(start);
        std::int32_t value = 0;
        // The digits are already checked, so only the range can fail: -2147483648 is taken,
        // 2147483648 is not. from_chars reads the '-' itself.
        const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
        if (result.ec != std::errc()) {
            Fail("integer out of range: " + std::string(literal));
        }
        return value;
    }

    // "[]" is an empty list. A comma must be followed by another string, so `["a",]` fails at the
    // ']'.
    std::vector<std::string> StringList(Cursor& cursor) const {
        cursor.Take('[');
        std::vector<std::string> items;
        cursor.SkipSpaces();
        if (cursor.Take(']')) {
            return items;
        }
        for (;;) {
            cursor.SkipSpaces();
            if (cursor.AtEnd()) {
                Fail("unclosed list");
            }
            if (!cursor.At('"')) {
                Fail("expected a string in the list, found " + Describe(cursor.Peek()));
            }
            items.push_back(String(cursor));
            cursor.SkipSpaces();
            if (cursor.Take(']')) {
                return items;
            }
            if (cursor.AtEnd()) {
                Fail("unclosed list");
            }
            if (!cursor.Take(',')) {
                Fail("expected ',' or ']' in the list, found " + Describe(cursor.Peek()));
            }
        }
    }

    // The line ends before its line break, so a string cannot run on into the next line.
    std::string String(Cursor& cursor) const {
        // The callers have seen the opening quote, so this cannot miss.
        cursor.Take('"');
        std::string text;
        for (;;) {
            if (cursor.AtEnd()) {
                Fail("unterminated string");
            }
            const char c = cursor.Next();
            // Unsigned, or bytes from 0x80 up could be negative and pass for control characters in
            // the test below.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"') {
                return text;
            }
            if (c == '\\') {
                Escape(cursor, text);
            } else if (byte < 0x20 || byte == 0x7F) {
                // A raw tab is refused too; a layout writes it as '\t'.
                Fail("control character " + Hex(byte) + " in a string");
            } else if (byte < 0x80) {
                text += c;
            } else {
                Utf8Sequence(cursor, byte, text);
            }
        }
    }

    // Called with the backslash already taken. Escapes bypass the check for control characters, so
    // they are the way to put one in a string.
    void Escape(Cursor& cursor, std::string& text) const {
        if (cursor.AtEnd()) {
            Fail("unterminated string");
        }
        const char c = cursor.Next();
        switch (c) {
        case '"':
        case '\\':
            text += c;
            return;
        case 'n':
            text += '\n';
            return;
        case 't':
            text += '\t';
            return;
        case 'u':
            AppendUtf8(text, CodeUnit(cursor));
            return;
        default:
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            Fail(std::string("unknown escape '\\") + c + "'");
        }
        Fail("unknown escape: '\\' before byte " + Hex(byte));
    }

    std::uint32_t CodeUnit(Cursor& cursor) const {
        const std::size_t start = cursor.Pos();
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const auto digit = cursor.AtEnd() ? std::nullopt : HexDigit(cursor.Peek());
            if (!digit) {
                Fail("expected four hexadecimal digits after '\\u'");
            }
            cursor.Next();
            code = code * 16 + static_cast<std::uint32_t>(*digit);
        }
        // Halves of a UTF-16 pair are not characters, and UTF-8 has no place for them.
        if (code >= 0xD800 && code <= 0xDFFF) {
            Fail("escape '\\u" + std::string(cursor.From(start)) + "' is not a character");
        }
        return code;
    }

    // Raw UTF-8 is kept as it is, but only if it is well-formed: the controls
    // would otherwise show replacement marks where the author meant letters.
    void Utf8Sequence(Cursor& cursor, unsigned char lead, std::string& text) const {
        int length = 0;
        std::uint32_t code = 0;
        // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin overlong ones, and
        // from 0xF5 up the code would pass U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            Fail("invalid UTF-8 in a string");
        }
        // String has already taken the lead byte, so the sequence starts one back.
        const std::size_t start = cursor.Pos() - 1;
        for (int i = 1; i < length; ++i) {
            if (cursor.AtEnd() || (static_cast<unsigned char>(cursor.Peek()) & 0xC0u) != 0x80u) {
                Fail("invalid UTF-8 in a string");
            }
            code = (code << 6) | (static_cast<unsigned char>(cursor.Next()) & 0x3Fu);
        }
        // The lead byte alone does not rule these out: E0 80 80 is an overlong 0, ED A0 80 gives
        // the surrogate 0xD800, and F4 90 80 80 gives 0x110000. Two-byte sequences need no test,
        // as leads start at 0xC2.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            Fail("invalid UTF-8 in a string");
        }
        text += cursor.From(start);
    }

    std::string_view fileName_;
    // The line Fail reports, counted from 1.
    int line_ = 0;
    std::vector<OpenObject> open_;
    // Entries stay after their object closes, so a name cannot be used again later.
    std::unordered_map<std::string, int> objectLines_;
    std::optional<LayoutObject> top_;
};

} // namespace

// Puts the place first, as in "form.layout:12: empty layout"; the compiler's main prints the
// message as it is.
ELayoutError::ELayoutError(const std::string& fileName, int line, const std::string& what)
    : Exception(fileName + ":" + std::to_string(line) + ": " + what) {}

// Worded to fit the compiler's message, "Caption needs a string, not an integer".
std::string_view LayoutValueKindName(LayoutValueKind kind) {
    switch (kind) {
    case LayoutValueKind::Integer:
        return "an integer";
    case LayoutValueKind::String:
        return "a string";
    case LayoutValueKind::Boolean:
        return "true or false";
    case LayoutValueKind::Identifier:
        return "a name";
    case LayoutValueKind::StringList:
        // Leaves the switch for the final return, so each path returns a value without a default
        // label, which would keep compilers from warning of an enumerator left out.
        break;
    }
    return "a list of strings";
}

LayoutObject ParseLayout(std::string_view text, std::string_view fileName) {
    return Parser(fileName).Parse(text);
}
