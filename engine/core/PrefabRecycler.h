#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

/// Re-uses copies of a template across rebuilds of a set of them (a wall of bricks): re-placing a copy costs
/// a fraction of destroying it and building another, since its components stay registered with physics and
/// drawing and only what moves is filed again.
///
/// A rebuild Keep()s the copies it may re-use as they are, then Take()s one copy per place it fills: the kept
/// copies first, in the order they were kept, each as it was kept (where it stood, under the same parent),
/// then new ones built with the template (Scene::Instantiate). DestroyKept() then destroys, at once, the kept
/// copies no Take wanted. A kept copy destroyed meanwhile, or marked for it, is skipped. The recycler neither
/// resets nor places a kept copy: the taker sets what differs between places (position, colour), so it keeps
/// only copies that need nothing else reset.
class PrefabRecycler {
public:
    struct Taken {
        GameObject& copy;
        bool reused;  // a kept copy, as it was kept; else built just now
    };

    void Keep(GameObject& copy);
    Taken Take(Scene& scene, const Prefab& prefab);
    void DestroyKept(Scene& scene);
    /// Kept copies not taken yet (destroyed ones included until a Take skips them).
    size_t keptCount() const { return kept_.size() - next_; }

    /// Whether two templates build the same copies: the same function, or the same type of function object (a
    /// lambda's captures are not compared).
    static bool SamePrefab(const Prefab& a, const Prefab& b);

private:
    std::vector<Handle<GameObject>> kept_;
    size_t next_ = 0;
};

}  // namespace engine
