/*
 * Runs a load, a save or a synchronization check over the persistable components that a fresh
 * scene search returns; a check stops at the first one out of step. Until Start has run, a
 * finished load or save only sets a pending flag. Start then raises the matching event once, load
 * before save, however many passes came before it.
 */
#include "toolkit/serialization/SerializationCenter.h"

#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"

std::vector<SerializableBehaviour*> SerializationCenter::GetAllSerializableObjects() const {
    return scene().FindObjectsOfType<SerializableBehaviour>();
}

void SerializationCenter::Load() {
    for (SerializableBehaviour* serializable : GetAllSerializableObjects()) serializable->Load();
    _isLoaded = true;
    if (_startCalled)
        LoadEvent.Raise();
    else
        _invokeLoadEventOnStart = true;
}

void SerializationCenter::Save(bool updateStorage) {
    for (SerializableBehaviour* serializable : GetAllSerializableObjects()) serializable->Save(false);
    // Each entry is already durable; a failed flush only leaves the store's log longer, and it logs that.
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current(); updateStorage && store)
        (void)store->Flush();
    _isSaved = true;
    if (_startCalled)
        SaveEvent.Raise();
    else
        _invokeSaveEventOnStart = true;
}

bool SerializationCenter::IsSynchronized() const {
    for (const SerializableBehaviour* serializable : GetAllSerializableObjects())
        if (!serializable->IsSynchronized()) return false;
    return true;
}

void SerializationCenter::Awake() {
    // Registration comes before the load, so it has already happened if a component's Load throws.
    SingleInstance<SerializationCenter>::Register(*this);
    if (_loadOnAwake) Load();
}

void SerializationCenter::Start() {
    if (_invokeLoadEventOnStart) LoadEvent.Raise();
    if (_invokeSaveEventOnStart) SaveEvent.Raise();
    _startCalled = true;
}
