#pragma once

#include <glm/geometric.hpp>

#include "engine/math/MathTypes.h"

namespace engine {

/// A half-line from origin along a unit direction (a zero direction stays zero).
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards)
        : origin(from), direction(glm::dot(towards, towards) > 0.0f ? glm::normalize(towards) : towards) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
