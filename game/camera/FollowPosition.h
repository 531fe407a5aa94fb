#pragma once

#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

/// The target's world position on the followed axes, 0 on the others.
inline engine::Vector3 FollowPosition(const engine::Transform& target, bool followX, bool followY,
                                      bool followZ) {
    const engine::Vector3 p = target.position();
    return {followX ? p.x : 0.0f, followY ? p.y : 0.0f, followZ ? p.z : 0.0f};
}
