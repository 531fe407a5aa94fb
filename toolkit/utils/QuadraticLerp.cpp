/*
 * Blends four corner points into one by three linear interpolations: two along opposite edges with
 * u, then one between those results with v.
 */
#include "toolkit/utils/QuadraticLerp.h"

#include "engine/math/MathUtils.h"

engine::Vector3 QuadraticLerp::Lerp(const engine::Vector3& a, const engine::Vector3& b,
                                    const engine::Vector3& c, const engine::Vector3& d, float u, float v) {
    const engine::Vector3 p = engine::Mathf::Lerp(a, b, u);
    const engine::Vector3 q = engine::Mathf::Lerp(d, c, u);
    return engine::Mathf::Lerp(p, q, v);
}
