#pragma once

#include "platform/rtl/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Something a form is made of. A component owns the components made through
// it and destroys them, the last made first, when it goes.
class TComponent : public TObject {
public:
    TComponent() = default;
    ~TComponent() override;

    // The name layouts give the class.
    virtual std::string_view ClassName() const { return "TComponent"; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TComponent* Owner() const { return owner_; }

    void InsertComponent(std::unique_ptr<TComponent> component);

    const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }

    // Told by the form that owns it once the form's layout is in: every
    // component made and every stored property set.
    virtual void LayoutLoaded() {}

protected:
    // Destroys the owned components, the last made first. Children are made
    // after their parents, so every control goes before the one it sits in.
    void DestroyComponents();

private:
    std::string name_;
    TComponent* owner_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> components_;
};
