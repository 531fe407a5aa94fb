#pragma once

#include "engine/math/MathTypes.h"

/// Interpolation over a four-cornered patch.
struct QuadraticLerp {
    /// Corners a, b, c, d in order round the patch: the point u along a→b and d→c, then v between
    /// those two. u and v are clamped to [0, 1]; (0, 0) is a, (1, 1) is c.
    static engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                                const engine::Vector3& d, float u, float v);
};
