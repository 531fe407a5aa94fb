#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine {

/// Query masks are one bit per layer (0..31).
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
/// Rays and sweeps longer than this are cut: the world is a few hundred units across.
inline constexpr float kMaxQueryDistance = 10000.0f;

/// How AddForce and AddTorque read their vector.
enum class ForceMode : uint8_t {
    Force,           // mass × distance / s², spread over the next step
    Acceleration,    // distance / s², spread over the next step, whatever the mass
    Impulse,         // mass × distance / s, at once
    VelocityChange,  // distance / s, at once, whatever the mass
};

/// World axes a body may not move along or turn about.
enum RigidbodyConstraints : uint8_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

/// How a free body meets what lies in its path.
enum class CollisionDetection : uint8_t {
    /// Tested where each step leaves it: a body that moves more than its own size in a step can pass
    /// through a thin collider. Costs nothing extra.
    Discrete,
    /// A step long enough to pass through a collider sweeps the body along it and stops it at the first
    /// collider it answers to. Costs a sweep per such step.
    Continuous,
};

/// Whether a query reports trigger colliders.
enum class QueryTriggers : uint8_t { Collide, Ignore };

/// Surface of a collider. Two touching surfaces use the average of their values.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;  // 0 stops dead, 1 bounces back at full speed
};

/// A world placement without scale.
struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

    friend bool operator==(const Pose&, const Pose&) = default;
};

}  // namespace engine
