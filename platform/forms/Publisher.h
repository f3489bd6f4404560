#pragma once

#include "platform/controls/ClassInfo.h"
#include "platform/controls/Component.h"
#include "platform/controls/Events.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

// What a form offers its stored layout: the layout itself, and by name the
// fields that refer to its controls and the handlers its events may call.
// The classes of its fields are the classes its layout can make.
class TPublisher {
public:
    struct FieldBinding {
        const ClassInfo* info = nullptr; // of the components the field can refer to
        std::function<void(TComponent*)> bind;
    };

    void Layout(std::string_view className, std::string_view fileName, std::string_view text) {
        className_ = className;
        layoutFile_ = fileName;
        layoutText_ = text;
    }

    // The reader binds a field only to a component of the field's class.
    template <typename T> void Field(const std::string& name, T*& slot) {
        fields_[name] = {&T::Class(),
                         [&slot](TComponent* component) { slot = static_cast<T*>(component); }};
    }

    template <typename Form>
    void Handler(const std::string& name, Form* form, void (Form::*method)(TObject*)) {
        handlers_[name] = [form, method](TObject* sender) { (form->*method)(sender); };
    }

    std::string_view ClassName() const { return className_; }
    std::string_view LayoutFile() const { return layoutFile_; }
    std::string_view LayoutText() const { return layoutText_; }
    const std::map<std::string, FieldBinding>& Fields() const { return fields_; }

    const std::map<std::string, TNotifyEvent>& Handlers() const { return handlers_; }

private:
    std::string_view className_;
    std::string_view layoutFile_;
    std::string_view layoutText_;
    std::map<std::string, FieldBinding> fields_;
    std::map<std::string, TNotifyEvent> handlers_;
};
