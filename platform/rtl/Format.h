#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Longest message, in characters, that FormatMessage builds.
inline constexpr std::size_t kMaxFormatResult = 4096;

// Puts each argument in place of the next "%s" of the format, in order. The
// arguments are only ever text put in place: a "%" inside one is kept as it is.
// A result longer than kMaxFormatResult characters (UTF-8 code points) raises
// EConvertError "Format result longer than 4096 characters".
std::string FormatMessage(std::string_view format, std::initializer_list<std::string_view> args);

// Number of UTF-8 code points in the text.
std::size_t CharacterCount(std::string_view text);
