/*
 * Turns a parsed layout value back into text and takes a layout error's message apart, so that
 * tests can compare both as plain strings and numbers. LayoutText picks the form by the value's
 * kind and passes strings, alone or in a list, through Quoted.
 */
#include "support/LayoutText.h"

#include <cstdio>

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            // The cast matters where char is signed: bytes of a UTF-8 sequence would be negative
            // there and count as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned char>(c));
                quoted += buffer;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + '"';
}

} // namespace

std::string LayoutText(const LayoutValue& value) {
    switch (value.Kind()) {
    case LayoutValueKind::Integer:
        return std::to_string(*value.Integer());
    case LayoutValueKind::String:
        return Quoted(*value.String());
    case LayoutValueKind::Boolean:
        return *value.Boolean() ? "true" : "false";
    case LayoutValueKind::Identifier:
        return *value.Identifier();
    case LayoutValueKind::StringList:
        // Leaves the switch for the list code below, which the other kinds never reach because
        // they return.
        break;
    }
    std::string text = "[";
    for (const std::string& item : *value.StringList()) {
        // The text is longer than its opening bracket once an item is in, even an empty one, which
        // adds two quotes. So the comma goes between items only.
        text += (text.size() > 1 ? ", " : "") + Quoted(item);
    }
    return text + "]";
}

LayoutErrorParts SplitLayoutError(const ELayoutError& error, std::string_view fileName) {
    // A message that does not start with the file name and a line number
    // gives a line of 0, which every check of a line rejects.
    const std::string& message = error.Message();
    LayoutErrorParts parts;
    if (message.compare(0, fileName.size(), fileName) != 0 || message.size() <= fileName.size() ||
        message[fileName.size()] != ':') {
        parts.what = message;
        return parts;
    }
    parts.fileName = fileName;
    std::size_t at = fileName.size() + 1;
    const std::size_t digits = message.find_first_not_of("0123456789", at);
    const std::size_t lineEnd = digits == std::string::npos ? message.size() : digits;
    // At most nine digits are taken, so std::stoi cannot overflow. For a.txt:12: bad, the number
    // spans positions 6 to 8 and the rest starts at 10.
    if (lineEnd == at || lineEnd - at > 9 || message.compare(lineEnd, 2, ": ") != 0) {
        parts.what = message;
        return parts;
    }
    parts.line = std::stoi(message.substr(at, lineEnd - at));
    parts.what = message.substr(lineEnd + 2);
    return parts;
}
