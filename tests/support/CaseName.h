#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

// A table row's "what" as a test name: GoogleTest takes letters, digits and "_".
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const {
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    }
};

// A typed text as a test name that tells it apart from every other: letters
// and digits as they are, anything else spelled out ("15 " is "15_space").
inline std::string SpelledName(std::string_view text) {
    if (text.empty()) {
        return "empty";
    }
    std::string name;
    bool inWord = true;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) {
            name += inWord || name.empty() ? std::string(1, c) : "_" + std::string(1, c);
            inWord = true;
            continue;
        }
        std::string word;
        switch (c) {
        case ' ':
            word = "space";
            break;
        case '\t':
            word = "tab";
            break;
        case '+':
            word = "plus";
            break;
        case '-':
            word = "minus";
            break;
        case '$':
            word = "dollar";
            break;
        case '.':
            word = "dot";
            break;
        case ',':
            word = "comma";
            break;
        default: {
            char hex[8];
            std::snprintf(hex, sizeof hex, "x%02X", byte);
            word = hex;
        }
        }
        name += name.empty() ? word : "_" + word;
        inWord = false;
    }
    return name;
}
