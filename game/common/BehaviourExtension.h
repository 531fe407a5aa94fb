#pragma once

#include "engine/core/GameObject.h"

struct BehaviourExtension {
    /// The object's component of type T, added when it has none.
    template <class T>
    static T& AddComponentIfNeeded(engine::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) return *existing;
        return object.AddComponent<T>();
    }
};
