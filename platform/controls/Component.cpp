#include "platform/controls/Component.h"

TComponent::~TComponent() {
    // Children are made after their parents, so going backwards destroys every
    // control before the one it sits in.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
}
