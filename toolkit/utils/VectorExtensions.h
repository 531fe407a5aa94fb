/*
 * Small vector helpers that return new values and leave their arguments unchanged.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct VectorExtensions {
    static glm::vec3 xz(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
    /* Depth moves into the result's y: (1, 2, 3) gives (1, 3). */
    static glm::vec2 xzFlat(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec3 ComponentMult(const glm::vec3& a, const glm::vec3& b) { return a * b; }
};
