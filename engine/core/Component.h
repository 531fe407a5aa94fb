#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Time;
struct Collision;
struct TriggerContact;

/// The per-frame passes a component joins only when it overrides their callback.
enum class FramePass : uint8_t { FixedUpdate, Update, LateUpdate, Count };

/// Base of every behaviour attached to a game object.
///
/// Lifecycle: Awake when the object first becomes active (in creation order), OnEnable/OnDisable
/// on activation changes, Start once before the first Update, then FixedUpdate, physics
/// callbacks, Update and LateUpdate each frame, OnDestroy last. Override callbacks in a public
/// section: the engine detects overrides at AddComponent and visits a component only for the
/// passes it overrides, so an idle component costs nothing per frame.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    const Time& time() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Runs the routine to its first wait now; it then resumes once per frame after Update.
    /// It stops when this component's object is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);

    /// Type name without namespaces, for log lines.
    std::string TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Physics callbacks, after each physics step, to the components of both the collider's object and its
    // body's.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(const TriggerContact&) {}
    virtual void OnTriggerExit(const TriggerContact&) {}
    /// The object's layer changed (colliders re-file themselves).
    virtual void OnLayerChanged() {}

    /// Bit per FramePass, plus the Start bit, for the callbacks type T overrides.
    template <class T>
    static constexpr uint8_t OverriddenCallbacks();
    static constexpr uint8_t kStartBit = 1u << static_cast<int>(FramePass::Count);

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    static constexpr uint32_t kNotListed = UINT32_MAX;

    GameObject* gameObject_ = nullptr;
    uint8_t callbacks_ = 0;
    bool enabled_ = true;
    bool building_ = false;  // added inside a template build: no callbacks until it is done
    bool awoken_ = false;
    bool entered_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool pendingStart_ = false;
    bool markedForDestroy_ = false;
    uint32_t routineCount_ = 0;
    std::array<uint32_t, static_cast<size_t>(FramePass::Count)> passSlot_{kNotListed, kNotListed, kNotListed};
};

/// The component as a T, or null: dynamic_cast's answer, remembered per type of component, so that looking
/// among many components of a few types costs a compare each instead of a walk of the type hierarchy. type is
/// the component's own (typeid(*component)); given it, a component that is no T is not read at all.
template <class T>
T* ComponentCast(Component* component, const std::type_info& type);
template <class T>
T* ComponentCast(Component* component) {
    return ComponentCast<T>(component, typeid(*component));
}

/// A type's name without its namespaces ("GameManager"), for log lines.
std::string ShortTypeName(const std::type_info& type);
/// A type's full name, namespaces and template arguments included ("std::vector<int, std::allocator<int> >").
std::string FullTypeName(const std::type_info& type);

template <class T>
constexpr uint8_t Component::OverriddenCallbacks() {
    uint8_t bits = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        bits |= 1u << static_cast<int>(FramePass::FixedUpdate);
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>)
        bits |= 1u << static_cast<int>(FramePass::Update);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        bits |= 1u << static_cast<int>(FramePass::LateUpdate);
    if constexpr (!std::is_same_v<decltype(&T::Start), decltype(&Component::Start)>) bits |= kStartBit;
    return bits;
}

template <class T>
T* ComponentCast(Component* component, const std::type_info& type) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
        return component;  // Component itself
    } else if constexpr (!std::is_base_of_v<Component, std::remove_cv_t<T>>) {
        return dynamic_cast<T*>(component);  // an interface beside Component: a cross-cast
    } else {
        // A small table keyed by the component's type: a clash only costs a dynamic_cast. Single-threaded, as
        // the frame is.
        struct Answer {
            const std::type_info* type = nullptr;
            bool isT = false;
        };
        static std::array<Answer, 64> answers;
        Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % answers.size()];
        if (answer.type != &type) answer = {&type, dynamic_cast<T*>(component) != nullptr};
        return answer.isT ? static_cast<T*>(component) : nullptr;
    }
}

}  // namespace engine
