#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Longest message, in characters, that FormatMessage builds.
inline constexpr std::size_t kMaxFormatResult = 4096;

// A stretch of a text, in bytes.
struct TTextSpan {
    std::size_t offset = 0;
    std::size_t length = 0;

    bool operator==(const TTextSpan&) const = default;
};

// A built message, and where in it each argument stands: what came from
// outside, such as the user's text, can be told from the format's own words.
struct TMessage {
    std::string text;
    std::vector<TTextSpan> arguments;
};

// Puts each argument in place of the next "%s" of the format, in order. The
// arguments are only ever text put in place: a "%" inside one is kept as it is.
// A result longer than kMaxFormatResult characters (UTF-8 code points) raises
// EConvertError "Format result longer than 4096 characters".
TMessage FormatMessage(std::string_view format, std::initializer_list<std::string_view> args);

// Number of UTF-8 code points in the text.
std::size_t CharacterCount(std::string_view text);
