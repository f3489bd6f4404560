#pragma once

#include <cctype>
#include <string>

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
