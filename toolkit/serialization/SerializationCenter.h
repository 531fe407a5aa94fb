#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "toolkit/serialization/ISerializable.h"
#include "toolkit/serialization/SerializableBehaviour.h"
#include "toolkit/utils/SingleInstance.h"

/// Loads, saves or checks every persistable component active in the scene in one call. It keeps no
/// list: each call searches the scene again. A failing component aborts the pass (those after it
/// are not processed, and the center's flags and events stay as they were).
class SerializationCenter : public engine::Component, public ISerializable {
public:
    static SerializationCenter* Instance() { return SingleInstance<SerializationCenter>::Get(); }
    static void SetActive(bool active) { SingleInstance<SerializationCenter>::SetActive(active); }

    /// Configured in the scene: load everything in the creation step.
    bool _loadOnAwake = false;

    bool IsSaved() const override { return _isSaved; }
    bool IsLoaded() const override { return _isLoaded; }
    /// True when every persistable component is (also when there are none).
    bool IsSynchronized() const override;
    /// Saves each component without a flush, then flushes once when updateStorage.
    void Save(bool updateStorage) override;
    void Load() override;
    /// The active persistable components, in the scene's search order.
    std::vector<SerializableBehaviour*> GetAllSerializableObjects() const;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override { SingleInstance<SerializationCenter>::MarkQuitting(); }
    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

private:
    bool _startCalled = false;
    bool _invokeLoadEventOnStart = false;
    bool _invokeSaveEventOnStart = false;
    bool _isSaved = false;
    bool _isLoaded = false;
};
