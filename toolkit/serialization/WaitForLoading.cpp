/*
 * Records each target's loaded state at construction and refreshes it on every poll, until all of
 * them have loaded. An empty list does not wait at all.
 */
#include "toolkit/serialization/WaitForLoading.h"

#include <cassert>

#include "toolkit/serialization/SerializationCenter.h"
#include "toolkit/serialization/SerializationException.h"

WaitForLoading::WaitForLoading() {
    SerializationCenter* center = SerializationCenter::Instance();
    if (!center) throw SerializationException("Serialization Center Was Not Found");
    _waitForThem.push_back({center, center, center->IsLoaded()});
}

WaitForLoading::WaitForLoading(const std::vector<ISerializable*>& waitForThem) {
    for (ISerializable* serializable : waitForThem) {
        const auto* object = dynamic_cast<const engine::Object*>(serializable);
        assert(object && "an ISerializable must be a component");
        _waitForThem.push_back({object, serializable, serializable->IsLoaded()});
    }
}

bool WaitForLoading::keepWaiting() const {
    bool waiting = false;
    for (const Awaited& awaited : _waitForThem) {
        // The handle is tested first because the raw pointer dangles once the object is destroyed.
        // The loop refreshes every live target, even after finding one not loaded, so that the
        // answer kept for a destroyed one is as recent as possible.
        if (awaited.object) awaited.loaded = awaited.serializable->IsLoaded();
        waiting = waiting || !awaited.loaded;
    }
    return waiting;
}
