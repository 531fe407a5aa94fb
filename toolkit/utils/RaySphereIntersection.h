#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

/// A ray meeting a circle in the x-y plane, for trying shapes out in a scene. The centre and the
/// ray's origin are configured relative to the object and made world points at creation.
class RaySphereIntersection : public engine::Component {
public:
    void Awake() override;

    /// Distances t1 ≥ t2 along the ray (its x and y) to where it crosses the circle, true when it
    /// does. A ray that misses writes the distance of its closest approach to both; a ray with no
    /// x-y direction writes 0 to both. Both are false.
    static bool DetectIntersection(const engine::Ray& ray, const engine::Vector3& center, float radius,
                                   float& t1, float& t2);
    /// DetectIntersection of the configured ray and circle.
    bool DetectIntersection(float& t1, float& t2) const;

    float _radius = 1.0f;
    engine::Vector3 _center{0.0f};
    engine::Vector3 _rayOrigin{0.0f};
    engine::Vector3 _rayDirection{1.0f, 0.0f, 0.0f};
};
