#pragma once

#include "engine/core/Event.h"

/// Something whose state is loaded from and saved to the key-value store: a persistable component,
/// or the serialization center acting for all of them.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    /// A save has completed (raised in the first-run step when it completed before it).
    engine::Event<> SaveEvent;
    /// A load has completed (likewise).
    engine::Event<> LoadEvent;

    virtual bool IsSaved() const = 0;
    virtual bool IsLoaded() const = 0;
    /// The stored state matches the current one.
    virtual bool IsSynchronized() const = 0;
    /// updateStorage: also flush the store before returning.
    virtual void Save(bool updateStorage) = 0;
    virtual void Load() = 0;
};
