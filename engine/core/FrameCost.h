#pragma once

#include <cstdint>

namespace engine {

/// Where a frame's CPU time went, in milliseconds: the fixed steps (FixedUpdate, the physics step and its
/// contacts, and the filing of what the frame changed), drawing (the systems' Draw hooks), and everything
/// else (input, Start, Update, routines, tweens, LateUpdate, destruction).
struct FrameCost {
    double updateMs = 0.0;
    double physicsMs = 0.0;
    double drawingMs = 0.0;
};

/// Told at the end of every frame what it cost, once given to Scene::SetFrameCostListener (not owned).
class FrameCostListener {
public:
    virtual ~FrameCostListener() = default;
    /// frame counts from 1; gameTime is the game time at the frame.
    virtual void FrameEnded(uint64_t frame, double gameTime, const FrameCost& cost) = 0;
};

}  // namespace engine
