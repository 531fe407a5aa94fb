#pragma once

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// A node of the scene: name, tag, layer, activation, its transform and its components.
/// Created and destroyed only through its Scene, which owns it.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// Layer 0..31; colliders on this object re-file themselves at once.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Adds a component. Outside a template build its Awake (and OnEnable) run at once when the
    /// object is active; inside one they wait until the build is done, so fields can be set first.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Searches this object, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Calls visit on each of them in the same order, with no list made.
    template <class T, class F>
    void VisitComponentsInChildren(F&& visit, bool includeInactive = false) const;
    /// Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool markedForDestroy() const { return markedForDestroy_; }

private:
    friend class Scene;
    friend class Transform;
    Component& Attach(std::unique_ptr<Component> component, uint8_t callbacks);
    /// The component at index i if it is a T (and alive), reading it only when it is.
    template <class T>
    T* ComponentAt(size_t i) const;
    /// The component list changed from index first on.
    void ComponentsChanged(size_t first);
    /// Depth-first over components of type T; visit returns false to stop the whole walk.
    template <class T, class F>
    static bool VisitTree(const GameObject& object, bool includeInactive, F& visit);

    /// Most objects carry a handful of components: one allocation instead of a growing series.
    static constexpr size_t kTypicalComponentCount = 6;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool markedForDestroy_ = false;
    size_t storageIndex_ = 0;  // position in the scene's storage, for swap-and-pop removal
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // The types of the first components, kept here so that a lookup reads only the component it finds.
    std::array<const std::type_info*, kTypicalComponentCount> componentTypes_{};
};

template <class T>
T* GameObject::ComponentAt(size_t i) const {
    Component* c = components_[i].get();
    T* typed = ComponentCast<T>(c, i < componentTypes_.size() ? *componentTypes_[i] : typeid(*c));
    return typed && c->IsAlive() ? typed : nullptr;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), Component::OverriddenCallbacks<T>());
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (size_t i = 0; i < components_.size(); ++i)
        if (T* typed = ComponentAt<T>(i)) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (size_t i = 0; i < components_.size(); ++i)
        if (T* typed = ComponentAt<T>(i)) found.push_back(typed);
    return found;
}

template <class T, class F>
bool GameObject::VisitTree(const GameObject& object, bool includeInactive, F& visit) {
    if (!includeInactive && !object.activeInHierarchy_) return true;
    for (size_t i = 0; i < object.components_.size(); ++i)
        if (T* typed = object.ComponentAt<T>(i))
            if (!visit(typed)) return false;
    for (Transform* child : object.transform_.children())
        if (!VisitTree<T>(child->gameObject(), includeInactive, visit)) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto first = [&](T* c) {
        found = c;
        return false;
    };
    VisitTree<T>(*this, includeInactive, first);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto all = [&](T* c) {
        found.push_back(c);
        return true;
    };
    VisitTree<T>(*this, includeInactive, all);
    return found;
}

template <class T, class F>
void GameObject::VisitComponentsInChildren(F&& visit, bool includeInactive) const {
    auto all = [&](T* c) {
        visit(c);
        return true;
    };
    VisitTree<T>(*this, includeInactive, all);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
