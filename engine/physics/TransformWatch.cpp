/*
 * Listens to one transform at a time and asks the world to queue this watch when that transform
 * changes, unless it is queued already or the world made the change itself.
 */
#include "engine/physics/TransformWatch.h"

#include <cassert>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

TransformWatch::TransformWatch(PhysicsWorld& w) : world(w) {}

TransformWatch::~TransformWatch() {
    if (transform) transform->RemoveListener(*this);
}

void TransformWatch::Start(Transform& t) {
    assert(!transform && !body && colliders.empty() && "a watch starts empty");
    transform = &t;
    parent = t.parent();
    queued = false;
    t.AddListener(*this);
}

// Needs a started watch, since transform is dereferenced unchecked.
void TransformWatch::Stop() {
    transform->RemoveListener(*this);
    transform = nullptr;
    parent = nullptr;
    queued = false;
}

void TransformWatch::OnTransformChanged(Transform& changed) {
    // The world's own write-back of a body's pose is no news.
    if (queued || world.IsWritingBack(changed)) return;
    world.QueueWatch(*this);
}

}  // namespace engine
