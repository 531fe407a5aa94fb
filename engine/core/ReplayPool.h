#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Copies of a template that play again once done, in place of a new copy per play: there are only ever as
/// many as play at once, so steady play builds none. The user asks for a done copy before building one and
/// keeps what it builds; what "done" means is its own (a burst no longer playing, a flyer put away). A kept
/// copy destroyed meanwhile (its level unloaded, the scene torn down) is forgotten.
template <class T>
class ReplayPool {
public:
    /// The first kept copy that done(copy) says may play again, in the order they were kept; null when none.
    template <class IsDone>
    T* FirstDone(IsDone&& done) {
        std::erase_if(kept_, [](const Handle<T>& copy) { return !copy; });
        for (const Handle<T>& copy : kept_)
            if (done(*copy)) return copy.Get();
        return nullptr;
    }
    void Keep(T& copy) { kept_.emplace_back(&copy); }

private:
    std::vector<Handle<T>> kept_;
};

}  // namespace engine
