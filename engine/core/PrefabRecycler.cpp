/*
 * Hands out kept copies before building new ones. next_ is the cursor: entries before it are used
 * up, those from it on are still to be taken or destroyed.
 */
#include "engine/core/PrefabRecycler.h"

namespace engine {

void PrefabRecycler::Keep(GameObject& copy) {
    kept_.emplace_back(&copy);
}

PrefabRecycler::Taken PrefabRecycler::Take(Scene& scene, const Prefab& prefab) {
    while (next_ < kept_.size())
        if (GameObject* copy = kept_[next_++].Get(); copy && !copy->markedForDestroy()) return {*copy, true};
    return {scene.Instantiate(prefab), false};
}

void PrefabRecycler::DestroyKept(Scene& scene) {
    for (; next_ < kept_.size(); ++next_) scene.DestroyImmediate(kept_[next_].Get());
    kept_.clear();
    next_ = 0;
}

bool PrefabRecycler::SamePrefab(const Prefab& a, const Prefab& b) {
    if (!a || !b || a.target_type() != b.target_type()) return false;
    using Function = GameObject& (*)(Scene&);
    // Null when the templates hold function objects, whose equal types already settled the answer.
    const Function* fa = a.target<Function>();
    return !fa || *fa == *b.target<Function>();
}

}  // namespace engine
