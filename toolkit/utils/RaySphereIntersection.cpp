/*
 * Finds where a ray crosses a circle by solving a quadratic in the distance along the ray, using x
 * and y only.
 */
#include "toolkit/utils/RaySphereIntersection.h"

#include <cmath>

#include "engine/core/Transform.h"

void RaySphereIntersection::Awake() {
    const engine::Vector3 origin = transform().position();
    // Adds the position alone, without rotation or scale; a second call would shift both points
    // again.
    _center += origin;
    _rayOrigin += origin;
}

bool RaySphereIntersection::DetectIntersection(const engine::Ray& ray, const engine::Vector3& center,
                                               float radius, float& t1, float& t2) {
    const glm::vec2 o = glm::vec2(ray.origin - center);
    const glm::vec2 d = glm::vec2(ray.direction);
    const float a = glm::dot(d, d);
    if (!(a > 0.0f)) {
        t1 = t2 = 0.0f;
        return false;
    }
    const float b = 2.0f * glm::dot(d, o);
    const float c = glm::dot(o, o) - radius * radius;
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) {
        t1 = t2 = -b / (2.0f * a);
        return false;
    }
    // From (-3, 0) along (1, 0) with radius 1 at the origin: b = -6, c = 8, discriminant 4, so t1
    // = 4 and t2 = 2. Negative distances, behind the origin, still count as hits.
    const float root = std::sqrt(discriminant);
    t1 = (-b + root) / (2.0f * a);
    t2 = (-b - root) / (2.0f * a);
    return true;
}

bool RaySphereIntersection::DetectIntersection(float& t1, float& t2) const {
    return DetectIntersection(engine::Ray(_rayOrigin, _rayDirection), _center, _radius, t1, t2);
}
