#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball around the centre. Scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
