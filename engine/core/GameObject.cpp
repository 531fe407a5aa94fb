/*
 * Keeps components_ and componentTypes_ in step by index, and tells the scene when a component is
 * attached or the object's own active flag changes.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {
    components_.reserve(kTypicalComponentCount);
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    assert(layer >= 0 && layer < 32 && "layers are 0..31");
    if (layer_ == layer) return;
    layer_ = layer;
    // Indexing with a fresh size each turn stays valid if a callback adds a component and the
    // vector reallocates.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->RefreshActivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, uint8_t callbacks) {
    Component& ref = *component;
    // Set before OnComponentAttached, since the component reaches its scene through this pointer.
    ref.gameObject_ = this;
    ref.callbacks_ = callbacks;
    components_.push_back(std::move(component));
    ComponentsChanged(components_.size() - 1);
    scene_->OnComponentAttached(ref);
    return ref;
}

// Refreshes the types from index first on; table slots past the last component become null, and
// components past the table's end get no entry.
void GameObject::ComponentsChanged(size_t first) {
    for (size_t i = first; i < componentTypes_.size(); ++i) {
        const Component* component = i < components_.size() ? components_[i].get() : nullptr;
        componentTypes_[i] = component ? &typeid(*component) : nullptr;
    }
}

}  // namespace engine
