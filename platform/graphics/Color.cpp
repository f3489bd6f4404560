#include "platform/graphics/Color.h"

std::string ColorName(TColor c) {
    return "red " + std::to_string(GetRValue(c)) + ", green " + std::to_string(GetGValue(c)) +
           ", blue " + std::to_string(GetBValue(c));
}
