#pragma once

#include "toolkit/serialization/SerializableBehaviour.h"
#include "toolkit/utils/SingleInstance.h"

/// A persistable component of which the scene holds one, reached through Instance().
/// Its creation step loads when configured, then registers the instance. A subclass whose own
/// Awake does not call this one is registered by the first Instance() lookup instead.
template <class T>
class SerializableSingleBehaviour : public SerializableBehaviour {
public:
    static T* Instance() { return SingleInstance<T>::Get(); }
    static void SetActive(bool active) { SingleInstance<T>::SetActive(active); }

    void Awake() override {
        SerializableBehaviour::Awake();
        SingleInstance<T>::Register(static_cast<T&>(*this));
    }
    void OnApplicationQuit() override { SingleInstance<T>::MarkQuitting(); }
    void OnDestroy() override { OnDestroySpecific(); }

    const MemberTable& Members() const override { return MembersOf<T>(); }

protected:
    virtual void OnDestroySpecific() {}
};
