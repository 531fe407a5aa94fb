#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "toolkit/serialization/ISerializable.h"

/// Holds a routine until every given ISerializable has loaded:
///     co_await engine::Wait(WaitForLoading());
/// A center that never loads keeps the routine waiting for ever.
class WaitForLoading {
public:
    /// Waits for the serialization center; throws SerializationException
    /// "Serialization Center Was Not Found" when the scene has none.
    WaitForLoading();
    /// Waits for these (persistable components or the center).
    explicit WaitForLoading(const std::vector<ISerializable*>& waitForThem);

    /// Polled once per frame while the routine waits.
    bool keepWaiting() const;

private:
    struct Awaited {
        engine::Handle<engine::Object> object;  // every ISerializable is a component
        const ISerializable* serializable;
        mutable bool loaded;  // last answer, kept for an object that has been destroyed since
    };
    std::vector<Awaited> _waitForThem;
};
