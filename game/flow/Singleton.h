#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

/// Base of every single-instance component: one per scene, reached through Instance().
/// The creation step registers the first instance; subclasses that override Awake without calling
/// it are registered by the first Instance() lookup instead.
template <class T>
class Singleton : public engine::Component {
public:
    /// The registered instance, searching the current scene when the slot is empty or its
    /// component has been destroyed. Never creates one; null when the scene has none.
    static T* Instance();
    /// Activates or deactivates the object of Instance().
    static void SetActive(bool active) {
        if (T* instance = Instance()) instance->gameObject().SetActive(active);
    }

    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }
    void OnApplicationQuit() override { _isQuitting = true; }
    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

    static inline engine::Handle<T> _instance;
    static inline bool _isQuitting = false;
};

template <class T>
T* Singleton<T>::Instance() {
    if (!_instance) {
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        _instance = scene->FindObjectOfType<T>();
        if (scene->FindObjectsOfType<T>().size() >= 2)
            engine::Log::Warning("There is more than one manager of this type in this scene : " +
                                 engine::ShortTypeName(typeid(T)));
    }
    return _instance.Get();
}
