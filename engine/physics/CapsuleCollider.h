#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one of the object's axes; height is end to end, caps included (at least two radii).
class CapsuleCollider final : public Collider {
public:
    enum class Axis : uint8_t { X, Y, Z };

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Axis axis() const { return axis_; }
    void SetAxis(Axis axis);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis axis_ = Axis::Y;
};

}  // namespace engine
