#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

/// Pulls the character's two hand bodies toward their grips on the held ball, a fixed share of the
/// way per frame, through the physics move so that what they meet is pushed.
class HandsFollowBallController : public engine::Component {
public:
    void Update() override;

    bool ShouldFollow() const { return _shouldFollow; }
    void ShouldFollow(bool shouldFollow) { _shouldFollow = shouldFollow; }

    engine::Rigidbody* _leftHand = nullptr;
    engine::Rigidbody* _rightHand = nullptr;
    engine::Transform* _leftHandFollowTarget = nullptr;
    engine::Transform* _rightHandFollowTarget = nullptr;
    float _followFactor = 0.5f;

private:
    void Follow(engine::Rigidbody& hand, const engine::Transform& target) const;

    bool _shouldFollow = false;
};
