#pragma once

#include "platform/controls/Component.h"
#include "platform/controls/Events.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One property's value as a stored layout gives it, read in the kind the
// property needs; another kind is an error that names the place in the layout.
class PropertyValue {
public:
    virtual ~PropertyValue() = default;

    virtual const std::string& Name() const = 0;
    virtual std::int32_t Integer() = 0;
    virtual const std::string& String() = 0;
    virtual bool Boolean() = 0;
    virtual const std::string& Identifier() = 0;
    virtual const std::vector<std::string>& StringList() = 0;
    [[noreturn]] virtual void Fail(const std::string& what) = 0;

    // Names of other components and of handlers are looked up once the whole
    // layout is read, so a property may name what comes later in the file.
    virtual void Resolve(std::function<void(TComponent& named)> apply) = 0;
    virtual void ResolveHandler(std::function<void(TNotifyEvent)> apply) = 0;
};

struct PropertyInfo {
    std::string_view name;
    std::function<void(TComponent&, PropertyValue&)> apply;
};

// What a layout may say of a class: its name, how to make one, and the
// properties it declares. Each class declares its own in its own file.
struct ClassInfo {
    std::string_view name;
    const ClassInfo* base;                             // whose properties this class has too
    std::function<std::unique_ptr<TComponent>()> make; // empty: cannot be made by a layout
    std::vector<PropertyInfo> properties;

    // The property of that name, declared here or by a base; nullptr if none.
    const PropertyInfo* Property(std::string_view propertyName) const {
        for (const ClassInfo* c = this; c != nullptr; c = c->base) {
            for (const PropertyInfo& property : c->properties) {
                if (property.name == propertyName) {
                    return &property;
                }
            }
        }
        return nullptr;
    }
};

template <typename T> std::unique_ptr<TComponent> MakeComponent() {
    return std::make_unique<T>();
}

// Properties are found in the table of the class that declares them, so the
// component is always of that class or one derived from it.

// Of any integer type: a colour is a layout's 32-bit integer too.
template <typename C, typename T>
PropertyInfo IntegerProperty(std::string_view name, void (C::*set)(T)) {
    return {name, [set](TComponent& c, PropertyValue& value) {
                (static_cast<C&>(c).*set)(static_cast<T>(value.Integer()));
            }};
}

template <typename C> PropertyInfo BooleanProperty(std::string_view name, void (C::*set)(bool)) {
    return {name, [set](TComponent& c, PropertyValue& value) {
                (static_cast<C&>(c).*set)(value.Boolean());
            }};
}

template <typename C>
PropertyInfo StringProperty(std::string_view name, void (C::*set)(const std::string&)) {
    return {name, [set](TComponent& c, PropertyValue& value) {
                (static_cast<C&>(c).*set)(value.String());
            }};
}

template <typename C>
PropertyInfo StringListProperty(std::string_view name, void (C::*set)(std::vector<std::string>)) {
    return {name, [set](TComponent& c, PropertyValue& value) {
                (static_cast<C&>(c).*set)(value.StringList());
            }};
}

template <typename C, typename E>
PropertyInfo EnumProperty(std::string_view name, std::vector<std::pair<std::string_view, E>> values,
                          void (C::*set)(E)) {
    return {name, [values = std::move(values), set](TComponent& c, PropertyValue& value) {
                const std::string& given = value.Identifier();
                const auto found = std::find_if(values.begin(), values.end(),
                                                [&](const auto& v) { return v.first == given; });
                if (found == values.end()) {
                    std::string known;
                    for (const auto& v : values) {
                        known += (known.empty() ? "" : ", ") + std::string(v.first);
                    }
                    value.Fail("unknown value '" + given + "' for " + value.Name() + " (one of " +
                               known + ")");
                }
                (static_cast<C&>(c).*set)(found->second);
            }};
}

template <typename C>
PropertyInfo EventProperty(std::string_view name, void (C::*set)(TNotifyEvent)) {
    return {name, [set](TComponent& c, PropertyValue& value) {
                value.ResolveHandler([&c, set](TNotifyEvent handler) {
                    (static_cast<C&>(c).*set)(std::move(handler));
                });
            }};
}

template <typename C, typename Target>
PropertyInfo ReferenceProperty(std::string_view name, void (C::*set)(Target*)) {
    return {name, [set](TComponent& c, PropertyValue& value) {
                value.Resolve([&c, &value, set](TComponent& named) {
                    auto* target = dynamic_cast<Target*>(&named);
                    if (target == nullptr) {
                        value.Fail(value.Name() + " cannot refer to '" + named.Name() + "'");
                    }
                    (static_cast<C&>(c).*set)(target);
                });
            }};
}
