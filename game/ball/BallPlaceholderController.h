#pragma once

#include "game/common/ResettableBehaviour.h"

class BodyResetter;
class HandBallController;
class HandsFollowBallController;

/// Shows the held ball between the character's hands and runs the hands' part of a throw.
class BallPlaceholderController : public ResettableBehaviour {
public:
    void Start() override { EnableCurrentPlaceholder(); }

    /// Its local position is where the character holds its ball.
    engine::Transform& GetPlaceholder() const { return *_ballPlaceholder; }
    /// Shows the held ball, the hands grip it again and snap back to their rest.
    void EnableCurrentPlaceholder();
    /// The hands' part of a throw, right after the real ball left.
    void ThrowBall();
    void Reset() override { EnableCurrentPlaceholder(); }

    HandBallController* _ballController = nullptr;
    HandsFollowBallController* _handsFollowBallController = nullptr;
    BodyResetter* _bodyResetter = nullptr;
    engine::Transform* _ballPlaceholder = nullptr;

    /// Real seconds the hands keep following after a throw.
    static constexpr float kHandsReleaseDelay = 0.5f;

private:
    bool _isPlaceholderEnabled = false;
};
