/*
 * Builds a message in one pass over the format, noting where each argument lands, and then checks
 * the length in characters rather than bytes.
 */
#include "platform/rtl/Format.h"

#include "platform/rtl/Exception.h"

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((byte & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

TMessage FormatMessage(std::string_view format, std::initializer_list<std::string_view> args) {
    TMessage result;
    const auto* next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A "%" at the end, a "%d" or a "%s" with no argument left is copied as it stands; surplus
        // arguments are dropped.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' &&
            next != args.end()) {
            // Noted before the append, while the text's size is still the argument's offset: "12a"
            // put into "'%s'" gives offset 1, length 3.
            result.arguments.push_back({result.text.size(), next->size()});
            result.text += *next++;
            ++i;
        } else {
            result.text += format[i];
        }
    }
    if (CharacterCount(result.text) > kMaxFormatResult) {
        throw EConvertError("Format result longer than 4096 characters");
    }
    return result;
}
