#pragma once

#include "platform/controls/Component.h"
#include "platform/controls/Events.h"
#include "platform/forms/LayoutParser.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What applying a property may ask of the reader.
class LayoutContext {
public:
    virtual ~LayoutContext() = default;

    // The value as the property needs it; another kind of value is an error.
    virtual std::int32_t Integer(const LayoutProperty& property) = 0;
    virtual const std::string& String(const LayoutProperty& property) = 0;
    virtual bool Boolean(const LayoutProperty& property) = 0;
    virtual const std::string& Identifier(const LayoutProperty& property) = 0;
    virtual const std::vector<std::string>& StringList(const LayoutProperty& property) = 0;
    [[noreturn]] virtual void Fail(const LayoutProperty& property, const std::string& what) = 0;

    // Names of other components and of handlers are looked up once the whole
    // layout is read, so a property may name what comes later in the file.
    virtual void Resolve(const LayoutProperty& property,
                         std::function<void(TComponent& named)> apply) = 0;
    virtual void ResolveHandler(const LayoutProperty& property,
                                std::function<void(TNotifyEvent)> apply) = 0;
};

struct PropertyInfo {
    std::string_view name;
    std::function<void(TComponent&, const LayoutProperty&, LayoutContext&)> apply;
};

struct ClassInfo {
    std::string_view name;
    const ClassInfo* base;                             // whose properties this class has too
    std::function<std::unique_ptr<TComponent>()> make; // empty: cannot be made by a layout
    std::vector<PropertyInfo> properties;
};

// The classes a layout can name, looked up by name; nullptr if unknown.
const ClassInfo* FindClass(std::string_view name);
const PropertyInfo* FindProperty(const ClassInfo& info, std::string_view name);
