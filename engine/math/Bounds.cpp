/*
 * Answers box queries from corners derived out of centre and half-size, and grows boxes by
 * rebuilding them through SetMinMax.
 */
#include "engine/math/Bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Corners 2 and 6 give extents 2 and centre 4. The corners are not sorted: min above max
    // yields negative extents, and Contains then rejects every point.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return glm::clamp(point, min(), max());
}

float Bounds::SqrDistance(const Vector3& point) const {
    const Vector3 offset = point - ClosestPoint(point);
    return glm::dot(offset, offset);
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max();
    const Vector3 otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    // A default Bounds is a zero-size box at the origin, not an empty one, so growing from it
    // keeps the origin inside.
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    // An amount of 2 moves each face out by 1; a negative amount shrinks the box.
    extents += Vector3(amount * 0.5f);
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

}  // namespace engine
