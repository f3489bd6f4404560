#pragma once

#include <cstdint>
#include <string_view>

// Converts a whole decimal number ("-12", "+7", "  15") or a hexadecimal one
// ("$1F", "$FFFFFFFF" is -1) to an integer. Only spaces may stand before it and
// nothing after it. Any other text raises EConvertError
// "'<text>' is not a valid integer value", the text quoted as it was given.
std::int32_t StrToInt(std::string_view text);
