/*
 * Supplies a Bullet sphere for a collider and signals a shape change only when the clamped radius
 * differs.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives 1.5.
    return std::make_unique<btSphereShape>(radius_ * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
