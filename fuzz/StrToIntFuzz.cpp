// Feeds arbitrary bytes to StrToInt and checks it against a plain reading of
// the same rules: an accepted text has exactly the reference value, a rejected
// one raises EConvertError with exactly the message the user would see.

#include "platform/rtl/Exception.h"
#include "platform/rtl/StrToInt.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Written from the rules, not from the implementation: leading spaces, then
// "-" or "+" with decimal digits or "$" with hexadecimal ones, and nothing
// else. Checking each step's partial value before a digit is added comes down
// to the whole value fitting: 2147483647 decimal, 32 bits hexadecimal.
std::optional<std::int32_t> Reference(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(start);

    const bool hexadecimal = rest.front() == '$';
    const bool negative = rest.front() == '-';
    if (hexadecimal || negative || rest.front() == '+') {
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    for (char c : rest) {
        if (!(hexadecimal ? IsHexDigit(c) : IsDecimalDigit(c))) {
            return std::nullopt;
        }
    }

    // Leading zeros never matter, however many there are.
    const auto significant = rest.find_first_not_of('0');
    if (significant == std::string_view::npos) {
        return 0;
    }
    rest = rest.substr(significant);
    std::uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(rest.data(), rest.data() + rest.size(), value, hexadecimal ? 16 : 10);
    if (error != std::errc() || end != rest.data() + rest.size()) {
        return std::nullopt;
    }

    if (hexadecimal) {
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    if (value > 2147483647u) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<std::int32_t>(value);
    return negative ? -magnitude : magnitude;
}

// Characters as the user sees them: every byte that does not continue a UTF-8
// sequence starts one.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        count += (byte < 0x80 || byte >= 0xC0) ? 1 : 0;
    }
    return count;
}

std::string ExpectedMessage(std::string_view text) {
    std::string quoted = "'";
    quoted += text;
    quoted += "' is not a valid integer value";
    if (CodePoints(quoted) > 4096) {
        return "Format result longer than 4096 characters";
    }
    return quoted;
}

void Check(bool invariant) {
    if (!invariant) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto expected = Reference(text);
    try {
        const std::int32_t value = StrToInt(text);
        Check(expected.has_value() && *expected == value);
    } catch (const EConvertError& error) {
        Check(!expected.has_value() && error.Message() == ExpectedMessage(text));
    } catch (...) {
        // Any other exception is a broken promise too.
        Check(false);
    }
    return 0;
}
