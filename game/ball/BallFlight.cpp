#include "game/ball/BallFlight.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "game/common/Layers.h"

namespace {

/// After n steps at a keep-ratio r per step: the launch's share of the distance travelled (in steps of
/// its velocity), and gravity's (in steps of one step's pull). Continuous in n, exact at whole steps.
struct Sums {
    float launch;
    float pull;
};

Sums SumsAfter(float drag, float step, float n) {
    const float r = 1.0f / (1.0f + drag * step);
    if (1.0f - r < 1e-6f) return {n, 0.5f * n * (n + 1.0f)};
    const float s = r * (1.0f - std::pow(r, n)) / (1.0f - r);
    return {s, r / (1.0f - r) * (n - s)};
}

float Descent(const glm::vec2& velocity) {
    return std::atan2(-velocity.y, std::abs(velocity.x));
}

}  // namespace

glm::vec2 BallFlight::OffsetAfter(const glm::vec2& launch, float steps) const {
    const Sums sums = SumsAfter(drag, step, steps);
    return step * (launch * sums.launch + glm::vec2(0.0f, -gravity * step) * sums.pull);
}

glm::vec2 BallFlight::VelocityAfter(const glm::vec2& launch, float steps) const {
    const float r = 1.0f / (1.0f + drag * step);
    const Sums sums = SumsAfter(drag, step, steps);
    return launch * std::pow(r, steps) + glm::vec2(0.0f, -gravity * step) * sums.launch;
}

glm::vec2 BallFlight::LaunchReaching(const glm::vec2& offset, float steps) const {
    const Sums sums = SumsAfter(drag, step, steps);
    return (offset / step - glm::vec2(0.0f, -gravity * step) * sums.pull) / sums.launch;
}

std::optional<glm::vec2> BallFlight::DropThrough(const glm::vec2& offset, float descentRadians,
                                                 float minDescentRadians, float maxSpeed,
                                                 const Clear& clear) const {
    // A longer flight comes down more steeply: the longest that the speed allows, up to the wanted
    // descent, and shorter ones in turn while the path is blocked.
    int longest = 0;
    for (int n = 1; n <= kMaxSteps; ++n) {
        const glm::vec2 launch = LaunchReaching(offset, static_cast<float>(n));
        if (glm::length(launch) > maxSpeed) {
            if (longest > 0) break;  // past the slowest flight: longer ones only need more speed
            continue;
        }
        longest = n;
        if (Descent(VelocityAfter(launch, static_cast<float>(n))) >= descentRadians) break;
    }
    int blocked = 0;
    for (int n = longest; n >= 1 && blocked < kMaxBlocked; n -= 3) {
        const glm::vec2 launch = LaunchReaching(offset, static_cast<float>(n));
        if (glm::length(launch) > maxSpeed ||
            Descent(VelocityAfter(launch, static_cast<float>(n))) < minDescentRadians)
            return std::nullopt;
        if (!clear || IsClear(launch, static_cast<float>(n), clear)) return launch;
        ++blocked;
    }
    return std::nullopt;
}

bool BallFlight::IsClear(const glm::vec2& launch, float steps, const Clear& clear) const {
    glm::vec2 from(0.0f);
    for (float n = kClearSteps;; n += kClearSteps) {
        const glm::vec2 to = OffsetAfter(launch, std::min(n, steps));
        if (!clear(from, to)) return false;
        if (n >= steps) return true;
        from = to;
    }
}

BallFlight::Clear BallFlight::PastStandingBricks(engine::PhysicsWorld& physics, const glm::vec3& start,
                                                 float radius) {
    return [&physics, start, radius](const glm::vec2& from, const glm::vec2& to) {
        const glm::vec2 piece = to - from;
        const float length = glm::length(piece);
        if (length < 1e-4f) return true;
        return physics
            .SphereCastAll(start + glm::vec3(from, 0.0f), radius, glm::vec3(piece / length, 0.0f), length,
                           Layers::DefaultMask)
            .empty();
    };
}
