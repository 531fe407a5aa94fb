#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/MathTypes.h"

class btCollisionDispatcher;

namespace engine {

class Collider;

/// A contact or trigger pair that began or ended in the last step; a and b are ordered by serial.
struct ContactEvent {
    Handle<Collider> a;
    Handle<Collider> b;
    bool trigger = false;
    bool begin = false;
    Vector3 point{0.0f};      // begins: the first contact point
    Vector3 normalOnA{0.0f};  // begins: pointing from b toward a
};

/// Finds which collider pairs touch after a step by scanning Bullet's contact manifolds, and diffs them
/// against the previous step's pairs. A pair begins at a point at distance ≤ 0 and lasts while its manifold
/// keeps any point, so resting contacts do not flicker. Pairs whose objects are both asleep or static keep
/// their state.
class ContactTracker {
public:
    /// Makes room for a busy step's pairs at once, so that no step allocates as play gets busier.
    ContactTracker();

    /// Appends this step's begins and ends to events, in pair order.
    void Collect(btCollisionDispatcher& dispatcher, std::vector<ContactEvent>& events);
    /// The collider left the world: its pairs are dropped without an end, and would begin afresh.
    void Forget(const Collider& collider);

private:
    struct Pair {
        uint64_t key = 0;    // serials of a (high) and b (low)
        uint32_t order = 0;  // place among the points found, so sorting keeps the first point of a pair first
        Handle<Collider> a;
        Handle<Collider> b;
        bool trigger = false;
        bool penetrating = false;
        Vector3 point{0.0f};
        Vector3 normalOnA{0.0f};
    };

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Pair> found_;
};

}  // namespace engine
