/*
 * Reads an integer in one pass: leading spaces, then at most one sign or "$", then digits up to
 * the end of the text. Parse() reports a failure as an empty optional, and StrToInt() alone turns
 * that into the exception, quoting the text.
 */
#include "platform/rtl/StrToInt.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

#include <optional>

namespace {

std::optional<int> DigitValue(char c, bool hexadecimal) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hexadecimal && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (hexadecimal && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

std::optional<std::int32_t> Parse(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }

    bool negative = false;
    bool hexadecimal = false;
    // One prefix at most: in "-$1F" the "$" is then met as a digit and refused.
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    } else if (i < text.size() && text[i] == '+') {
        ++i;
    } else if (i < text.size() && text[i] == '$') {
        hexadecimal = true;
        ++i;
    }

    // Checked before each digit is added, so the 32-bit accumulator never wraps.
    const std::uint32_t limit = hexadecimal ? 0x0FFFFFFFu : 214748364u;
    const std::uint32_t base = hexadecimal ? 16 : 10;
    std::uint32_t magnitude = 0;
    // Refuses text with no digits at all, such as "", "  ", "-" or "$", which would otherwise come
    // out as 0.
    if (i == text.size()) {
        return std::nullopt;
    }
    for (; i < text.size(); ++i) {
        const auto digit = DigitValue(text[i], hexadecimal);
        // At the decimal limit one more digit gives at most 2147483649, and at the hexadecimal one
        // 0xFFFFFFFF; both still fit 32 unsigned bits.
        if (!digit || magnitude > limit) {
            return std::nullopt;
        }
        magnitude = magnitude * base + static_cast<std::uint32_t>(*digit);
    }

    if (hexadecimal) {
        // Keeps the bit pattern, so "$80000000" gives the lowest negative number.
        return static_cast<std::int32_t>(magnitude);
    }
    if (magnitude > 2147483647u) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int32_t>(magnitude);
    return negative ? -value : value;
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = Parse(text)) {
        return *value;
    }
    // The text goes in as an argument, so a "%" typed by the user stays literal.
    throw EConvertError(FormatMessage("'%s' is not a valid integer value", {text}));
}
