#pragma once

#include "engine/core/Component.h"
#include "toolkit/utils/SingleInstance.h"

/// Base of every single-instance component: one per scene, reached through Instance().
/// The creation step registers the first instance; subclasses that override Awake without calling
/// it are registered by the first Instance() lookup instead.
template <class T>
class Singleton : public engine::Component {
public:
    /// The registered instance, searching the current scene when the slot is empty or its
    /// component has been destroyed. Never creates one; null when the scene has none.
    static T* Instance() { return SingleInstance<T>::Get(); }
    /// Activates or deactivates the object of Instance().
    static void SetActive(bool active) { SingleInstance<T>::SetActive(active); }

    void Awake() override { SingleInstance<T>::Register(static_cast<T&>(*this)); }
    void OnApplicationQuit() override { SingleInstance<T>::MarkQuitting(); }
    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}
};
