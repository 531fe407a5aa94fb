#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of the given full size around the centre, in the object's axes.
class BoxCollider final : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    Vector3 size_{1.0f};
};

}  // namespace engine
