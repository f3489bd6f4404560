#pragma once

#include "platform/forms/LayoutParser.h"

#include <string>
#include <string_view>

// A value as it would be written in a layout.
std::string LayoutText(const LayoutValue& value);

// The parts of a layout error's message, "<file>:<line>: <what>", for a
// layout read under the given file name.
struct LayoutErrorParts {
    std::string fileName;
    int line = 0;
    std::string what;
};
LayoutErrorParts SplitLayoutError(const ELayoutError& error, std::string_view fileName);
