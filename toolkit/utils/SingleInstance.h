#pragma once

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

/// The per-type slot behind every single-instance component (one per scene): the registered
/// instance, found again in the current scene when the slot is empty or its component has been
/// destroyed. Each single-instance base (the persistable one, the serialization center, the timer
/// updater) keeps its Instance() on one of these.
template <class T>
class SingleInstance {
public:
    /// The registered instance, searching the current scene first when needed; never creates one.
    /// Null when the scene has none.
    static T* Get() {
        if (!instance_) {
            engine::Scene* scene = engine::Scene::Current();
            if (!scene) return nullptr;
            instance_ = scene->FindObjectOfType<T>();
            if (scene->FindObjectsOfType<T>().size() >= 2)
                engine::Log::Warning("There is more than one manager of this type in this scene : " +
                                     engine::ShortTypeName(typeid(T)));
        }
        return instance_.Get();
    }

    /// The creation step: fills the slot when it is empty (a second instance does not replace the first).
    static void Register(T& component) {
        if (!instance_) instance_ = &component;
    }

    /// Activates or deactivates the object of Get().
    static void SetActive(bool active) {
        if (T* instance = Get()) instance->gameObject().SetActive(active);
    }

    static void MarkQuitting() { isQuitting_ = true; }
    static bool IsQuitting() { return isQuitting_; }

private:
    static inline engine::Handle<T> instance_;
    static inline bool isQuitting_ = false;
};
