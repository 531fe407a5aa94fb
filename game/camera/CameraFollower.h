#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

/// What the camera followers share: a target followed on chosen axes at an offset, a goal the
/// follower recomputes every frame or on demand, and critically damped smoothing toward it.
class CameraFollower : public engine::Component {
public:
    /// Recomputes the goal and puts the camera there at once, at rest.
    void UpdatePositionImmediately();
    bool ShouldFollow() const { return _shouldFollow; }
    /// Where the camera heads for now.
    const engine::Vector3& Goal() const { return _moveToPosition; }

    engine::Transform* _target = nullptr;
    /// Added to the followed position (each follower says how it turns it).
    engine::Vector3 _offset{0.0f, 11.0f, -10.0f};
    /// Seconds.
    float _smoothTime = 0.2f;
    /// Units per second.
    float _maxSpeed = 100.0f;
    /// Recompute the goal every frame (else it stays where the last recomputation put it).
    bool _shouldFollow;
    bool _followX = true;
    bool _followY = true;
    bool _followZ = true;

protected:
    explicit CameraFollower(bool shouldFollow) : _shouldFollow(shouldFollow) {}

    /// Sets the goal from where the target is now.
    virtual void UpdateGoal() = 0;
    /// The target's world position on the followed axes, 0 on the others.
    engine::Vector3 FollowedPosition() const;
    /// Standing on the goal with no speed left.
    bool AtRest() const;
    /// One frame's smoothing step toward the goal.
    void Glide();

    engine::Vector3 _moveToPosition{0.0f};

private:
    engine::Vector3 _smoothVelocity{0.0f};
};
