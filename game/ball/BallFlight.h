#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Function.h"

namespace engine {
class PhysicsWorld;
}

/// A thrown ball's flight in the play plane, as the physics steps it: each fixed step adds gravity's
/// pull to the velocity, divides the velocity by (1 + drag × step), then moves the ball by it. So a
/// throw can be aimed to pass through a point, drag and all, as exactly as the steps fall.
struct BallFlight {
    /// Downward pull, m/s².
    float gravity = 9.81f;
    /// The ball body's linear drag.
    float drag = 0.0f;
    /// The physics' fixed step, s.
    float step = 1.0f / 60.0f;

    /// Where a ball launched with `launch` is, from its start, after `steps` fixed steps.
    glm::vec2 OffsetAfter(const glm::vec2& launch, float steps) const;
    /// Its velocity then.
    glm::vec2 VelocityAfter(const glm::vec2& launch, float steps) const;
    /// The launch that is at `offset` after `steps` fixed steps.
    glm::vec2 LaunchReaching(const glm::vec2& offset, float steps) const;

    /// Whether the ball may fly from one offset to the next (both from its start) without hitting
    /// anything in the way.
    using Clear = engine::Function<bool(const glm::vec2& from, const glm::vec2& to)>;
    /// Clear where a ball of `radius` thrown from `start` touches no standing brick.
    static Clear PastStandingBricks(engine::PhysicsWorld& physics, const glm::vec3& start, float radius);

    /// The launch no faster than `maxSpeed` that comes down through `offset` from above, as steeply
    /// as it can up to `descentRadians` below the horizontal, on a path `clear` lets through (all
    /// paths without it); none when the best such launch reaches it at less than
    /// `minDescentRadians`, or none reaches it.
    std::optional<glm::vec2> DropThrough(const glm::vec2& offset, float descentRadians,
                                         float minDescentRadians, float maxSpeed,
                                         const Clear& clear = {}) const;
    /// Whether the flight of `launch` is let through by `clear` until it reaches `offset`, after
    /// `steps` steps, looked at every kClearSteps steps.
    bool IsClear(const glm::vec2& launch, float steps, const Clear& clear) const;

    /// The longest flight looked at, in steps (6 s at 50 a second).
    static constexpr int kMaxSteps = 300;
    /// A path is looked at in pieces of this many steps (0.1 s at 50 a second).
    static constexpr int kClearSteps = 5;
    /// At most this many blocked paths are looked at before giving up.
    static constexpr int kMaxBlocked = 24;
};
