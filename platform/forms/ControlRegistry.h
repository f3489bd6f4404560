#pragma once

#include "platform/controls/ClassInfo.h"

#include <string_view>

// The classes a layout can make, looked up by name; nullptr if unknown.
const ClassInfo* FindClass(std::string_view name);
const PropertyInfo* FindProperty(const ClassInfo& info, std::string_view name);
