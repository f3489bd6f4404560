#pragma once

#include <string_view>

// Principal.layout, embedded when the program is built.
extern const std::string_view kPrincipalLayout;
