/*
 * Takes ownership of components in insertion order and destroys them in reverse, since a vector's
 * own destruction order is unspecified.
 */
#include "platform/controls/Component.h"

TComponent::~TComponent() {
    DestroyComponents();
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
}
