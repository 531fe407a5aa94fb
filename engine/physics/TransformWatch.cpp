#include "engine/physics/TransformWatch.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

TransformWatch::TransformWatch(PhysicsWorld& w, Transform& t) : world(w), transform(t), parent(t.parent()) {
    transform.AddListener(*this);
}

TransformWatch::~TransformWatch() {
    transform.RemoveListener(*this);
}

void TransformWatch::OnTransformChanged(Transform& changed) {
    // The world's own write-back of a body's pose is no news.
    if (queued || world.IsWritingBack(changed)) return;
    world.QueueWatch(*this);
}

}  // namespace engine
