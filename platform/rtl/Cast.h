#pragma once

#include "platform/rtl/Exception.h"

// The type-tested conversion: the same object seen as a T when it is a T or of
// a class derived from it; an empty pointer stays empty; anything else fails.
template <typename T, typename U> T* As(U* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* converted = dynamic_cast<T*>(object)) {
        return converted;
    }
    throw EInvalidCast("Invalid class typecast");
}
