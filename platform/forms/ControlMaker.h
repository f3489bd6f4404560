#pragma once

#include "platform/controls/Image.h"
#include "platform/desktop/Announcement.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QFont>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// What the code compiled from a form's layout makes the form's controls with.
// While it lives the application's font is the form's: an entry box lays out
// its text as it is made, before it joins the form, in the application's
// font, so that the whole window loads one font, not the form's and the
// system's.
class TControlMaker {
public:
    explicit TControlMaker(TForm& form) : form_(form), previous_(QApplication::font()) {
        QApplication::setFont(form.Widget()->font());
    }
    ~TControlMaker() { QApplication::setFont(previous_); }
    TControlMaker(const TControlMaker&) = delete;
    TControlMaker& operator=(const TControlMaker&) = delete;

    // A component of the form's, named.
    template <typename T> T* Component(std::string name) {
        auto made = std::make_unique<T>();
        T* component = made.get();
        // A picture a layout makes also tells a screen reader what is drawn on it.
        if constexpr (std::is_same_v<T, TImage>) {
            component->SetSpeaker(&Announce);
        }
        component->SetName(std::move(name));
        form_.InsertComponent(std::move(made));
        return component;
    }

    // A control of the form's, named, on its parent.
    template <typename T> T* Control(std::string name, TWinControl* parent) {
        T* control = Component<T>(std::move(name));
        control->SetParent(parent);
        return control;
    }

private:
    TForm& form_;
    QFont previous_;
};
