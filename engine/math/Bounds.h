#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

/// Axis-aligned box held as centre and half-size. Faces belong to the box.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half the size

    constexpr Bounds() = default;
    Bounds(const Vector3& boxCenter, const Vector3& size) : center(boxCenter), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    bool Contains(const Vector3& point) const;
    /// The point of the box nearest to point; point itself when it is inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Squared distance from point to the box; 0 inside.
    float SqrDistance(const Vector3& point) const;
    /// True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;

    /// Grows the box just enough to hold point.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// Grows the size by amount on every axis (half of it on each side).
    void Expand(float amount);
    void Expand(const Vector3& amount);

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
