/*
 * Builds a form's controls from its published layout text. ReadLayout hands the form and its
 * TPublisher to a Reader, which parses the text into a tree, applies the top object's properties
 * to the form and makes the child objects depth first. Each property is handed over as a Value,
 * which passes requests back to the Reader. References to controls and handlers are queued and run
 * once the tree is made; after that the loading flags are cleared and the form's fields bound. A
 * Reader serves a single reading, as its map and queues are not emptied.
 */
#include "platform/forms/LayoutReader.h"

#include "platform/controls/Image.h"
#include "platform/controls/WinControl.h"
#include "platform/desktop/Announcement.h"
#include "platform/forms/Form.h"
#include "platform/forms/LayoutParser.h"
#include "platform/forms/Publisher.h"

#include <QApplication>
#include <QFont>

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sets the application's font for as long as it lives.
class ApplicationFont {
public:
    explicit ApplicationFont(const QFont& font) : previous_(QApplication::font()) {
        QApplication::setFont(font);
    }
    // Runs also when making a control throws, so the previous font comes back either way.
    ~ApplicationFont() { QApplication::setFont(previous_); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont previous_;
};

class Reader;

// A property of the layout as the class that declares it reads it.
class Value : public PropertyValue {
public:
    Value(Reader& reader, const LayoutProperty& property) : reader_(reader), property_(property) {}

    const std::string& Name() const override { return property_.name; }
    std::int32_t Integer() override;
    const std::string& String() override;
    bool Boolean() override;
    const std::string& Identifier() override;
    const std::vector<std::string>& StringList() override;
    [[noreturn]] void Fail(const std::string& what) override;
    void Resolve(std::function<void(TComponent&)> apply) override;
    void ResolveHandler(std::function<void(TNotifyEvent)> apply) override;

private:
    Reader& reader_;
    const LayoutProperty& property_;
};

class Reader {
public:
    Reader(TForm& form, const TPublisher& published)
        : form_(form), published_(published), file_(published.LayoutFile()) {}

    void Read() {
        const LayoutObject root = ParseLayout(published_.LayoutText(), file_);
        // Checked before the form is touched, so a layout of another class leaves it as it was.
        if (root.className != published_.ClassName()) {
            Fail(root.line, "the layout is of a " + root.className + ", the form is a " +
                                std::string(published_.ClassName()));
        }
        // Until the whole layout is in, nothing may act on a half-made window.
        form_.SetLoading(true);
        // The form is not entered in made_, so a reference to its own name fails to resolve.
        form_.SetName(root.name);
        Apply(form_, TForm::Class(), root);
        {
            // An entry box lays out its text as it is made, before it joins
            // the form, in the application's font: made in the form's, the
            // whole window loads one font, not the form's and the system's.
            const ApplicationFont font(form_.Widget()->font());
            for (const LayoutObject& child : root.children) {
                Make(child, &form_);
            }
        }
        // A reference may name a control further down the layout, so these wait until all are
        // made. An apply called here must not queue another reference: growing pending_ could
        // invalidate this loop.
        for (const auto& resolve : pending_) {
            resolve();
        }
        CheckEveryFieldIsSet(root);
        for (const auto& [name, component] : made_) {
            component->SetLoading(false);
        }
        form_.SetLoading(false);
        // The last check has passed, so at() finds a component for each field.
        for (const auto& [name, field] : published_.Fields()) {
            field.bind(made_.at(name));
        }
    }

    std::int32_t Integer(const LayoutProperty& p) {
        return Need(p, p.value.Integer(), LayoutValueKind::Integer);
    }
    const std::string& String(const LayoutProperty& p) {
        return Need(p, p.value.String(), LayoutValueKind::String);
    }
    bool Boolean(const LayoutProperty& p) {
        return Need(p, p.value.Boolean(), LayoutValueKind::Boolean);
    }
    const std::string& Identifier(const LayoutProperty& p) {
        return Need(p, p.value.Identifier(), LayoutValueKind::Identifier);
    }
    const std::vector<std::string>& StringList(const LayoutProperty& p) {
        return Need(p, p.value.StringList(), LayoutValueKind::StringList);
    }

    [[noreturn]] void Fail(const LayoutProperty& p, const std::string& what) { Fail(p.line, what); }

    void Resolve(const LayoutProperty& p, std::function<void(TComponent&)> apply) {
        pending_.emplace_back([this, &p, apply = std::move(apply)] {
            const std::string& name = Identifier(p);
            const auto found = made_.find(name);
            if (found == made_.end()) {
                Fail(p, p.name + " names '" + name + "', which the layout does not make");
            }
            apply(*found->second);
        });
    }

    void ResolveHandler(const LayoutProperty& p, std::function<void(TNotifyEvent)> apply) {
        pending_.emplace_back([this, &p, apply = std::move(apply)] {
            const std::string& name = Identifier(p);
            const auto found = published_.Handlers().find(name);
            if (found == published_.Handlers().end()) {
                Fail(p, std::string(published_.ClassName()) + " has no handler '" + name + "'");
            }
            // Passed by value, so the receiver's copy does not depend on published_, which ends
            // with ReadLayout.
            apply(found->second);
        });
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) {
        throw ELayoutError(std::string(file_), line, what);
    }

    // A null value means the property holds another kind; nothing is converted. For Width = "5"
    // the Integer pointer is null and the message reads "Width needs an integer, not a string".
    // The reference returned points into the parsed tree.
    template <typename T>
    const T& Need(const LayoutProperty& p, const T* value, LayoutValueKind wanted) {
        if (value == nullptr) {
            Fail(p, p.name + " needs " + std::string(LayoutValueKindName(wanted)) + ", not " +
                        std::string(LayoutValueKindName(p.value.Kind())));
        }
        return *value;
    }

    // Makes one object, then its children by recursion. The parser's limit of 64 levels, the form
    // being the first, keeps this at most 63 calls deep.
    void Make(const LayoutObject& object, TWinControl* parent) {
        const ClassInfo& info = FieldClass(object);
        std::unique_ptr<TComponent> made = info.make();
        TComponent& component = *made;
        // A picture a layout makes also tells a screen reader what is drawn on it.
        if (auto* image = dynamic_cast<TImage*>(&component)) {
            image->SetSpeaker(&Announce);
        }
        component.SetLoading(true);
        component.SetName(object.name);
        // Ownership goes to the form here; component and made_ go on referring to the same object,
        // which does not move.
        form_.InsertComponent(std::move(made));
        made_[object.name] = &component;

        auto* control = dynamic_cast<TControl*>(&component);
        if (control != nullptr) {
            control->SetParent(parent);
        }
        // Applied after the parent is set and before the object's children are made, so a setter
        // can use the parent but not the children.
        Apply(component, info, object);

        auto* container = dynamic_cast<TWinControl*>(&component);
        for (const LayoutObject& child : object.children) {
            if (container == nullptr) {
                Fail(child.line,
                     "'" + object.name + "' (" + object.className + ") cannot hold other controls");
            }
            Make(child, container);
        }
    }

    void Apply(TComponent& component, const ClassInfo& info, const LayoutObject& object) {
        for (const LayoutProperty& property : object.properties) {
            const PropertyInfo* found = info.Property(property.name);
            if (found == nullptr) {
                Fail(property, object.className + " has no property '" + property.name + "'");
            }
            // Kept to the end of the reading: a reference is resolved after the whole layout.
            found->apply(component, values_.emplace_back(*this, property));
        }
    }

    // The class of the form's field of the object's name, which the layout
    // must give: the form's fields are what its layout can make.
    const ClassInfo& FieldClass(const LayoutObject& object) {
        const auto& fields = published_.Fields();
        const auto field = fields.find(object.name);
        if (field == fields.end()) {
            Fail(object.line,
                 std::string(published_.ClassName()) + " has no field '" + object.name + "'");
        }
        const ClassInfo& info = *field->second.info;
        // The names must match exactly, so even a derived class is refused. The static_cast in
        // TPublisher::Field relies on this. With a field TPanel* pnFigura in TForm1, an object
        // "TLabel pnFigura" gives "field 'pnFigura' of TForm1 is a TPanel, not a TLabel".
        if (info.name != object.className) {
            Fail(object.line, "field '" + object.name + "' of " +
                                  std::string(published_.ClassName()) + " is a " +
                                  std::string(info.name) + ", not a " + object.className);
        }
        if (!info.make) {
            Fail(object.line, "a layout cannot make a " + object.className);
        }
        return info;
    }

    // The converse of FieldClass, which refuses an object without a field: together they make the
    // names in made_ and Fields() the same.
    void CheckEveryFieldIsSet(const LayoutObject& root) {
        for (const auto& [name, field] : published_.Fields()) {
            if (made_.find(name) == made_.end()) {
                Fail(root.line, "the layout never makes '" + name + "', a field of " +
                                    std::string(published_.ClassName()));
            }
        }
    }

    TForm& form_;
    const TPublisher& published_;
    std::string_view file_;
    // Not owners: the form holds the components. Keys do not collide because object names are
    // unique in a layout.
    std::map<std::string, TComponent*> made_;
    std::vector<std::function<void()>> pending_;
    // A deque, because adding at its end leaves references to earlier elements valid; a vector
    // could move them.
    std::deque<Value> values_;
};

std::int32_t Value::Integer() {
    return reader_.Integer(property_);
}
const std::string& Value::String() {
    return reader_.String(property_);
}
bool Value::Boolean() {
    return reader_.Boolean(property_);
}
const std::string& Value::Identifier() {
    return reader_.Identifier(property_);
}
const std::vector<std::string>& Value::StringList() {
    return reader_.StringList(property_);
}
void Value::Fail(const std::string& what) {
    reader_.Fail(property_, what);
}
void Value::Resolve(std::function<void(TComponent&)> apply) {
    reader_.Resolve(property_, std::move(apply));
}
void Value::ResolveHandler(std::function<void(TNotifyEvent)> apply) {
    reader_.ResolveHandler(property_, std::move(apply));
}

} // namespace

void ReadLayout(TForm& form, int displayPixelsPerInch) {
    const TPublisher published = form.Published();
    Reader(form, published).Read();
    // Runs with the fields bound and loading over, and is skipped when Read throws.
    form.Loaded(displayPixelsPerInch);
}
