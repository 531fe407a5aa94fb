#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    const Vector3 clamped = glm::max(size, Vector3(0.0f));
    if (size_ == clamped) return;
    size_ = clamped;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    // Bullet shrinks the margin of small boxes itself, so the outer surface stays where it is asked to be.
    return std::make_unique<btBoxShape>(ToBullet(size_ * scale * 0.5f));
}

}  // namespace engine
