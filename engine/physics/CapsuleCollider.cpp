/*
 * Keeps a capsule's dimensions and builds the matching Bullet shape on request; a setter reports a
 * change through ShapeChanged only when the clamped value differs, sparing needless rebuilds.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height = std::max(height, 0.0f);
    if (height_ == height) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(Axis axis) {
    if (axis_ == axis) return;
    axis_ = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    const int along = static_cast<int>(axis_);
    // A capsule's cross-section must stay round, so the larger of the two cross scales wins. With
    // axis Y, radius 0.5, height 2 and scale (2, 3, 1), the radius becomes 1 and the straight part
    // 2 * 3 - 2 = 4.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float radius = radius_ * across;
    // Bullet's height is the straight part between the caps.
    const float straight = std::max(height_ * scale[along] - 2.0f * radius, 0.0f);
    switch (axis_) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(radius, straight);
        case Axis::Y:
            return std::make_unique<btCapsuleShape>(radius, straight);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, straight);
    }
    return nullptr;
}

}  // namespace engine
