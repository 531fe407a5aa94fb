#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class BallController;

/// Draws a thrown ball from the hand that held it. A throw starts the ball's body at its thrower's
/// centre, inside the figure, where it would stay hidden for the first frames of its flight; its
/// view starts at the held ball's spot instead and joins the body over a few frames, so the ball
/// shows from the release frame on and the throw itself is unchanged.
class BallReleaseBlend : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    BallController* _ballController = nullptr;
    /// The thrown ball's drawn part, a child of the ball.
    engine::Transform* _view = nullptr;
    /// The ball as drawn in the hand before the throw.
    engine::Transform* _heldBall = nullptr;
    /// Seconds of game time the view takes to reach the body.
    float _blendDuration = 0.1f;

private:
    void OnThrown(glm::vec3 velocity);
    void Place();

    glm::vec3 _offset{0.0f};
    float _left = 0.0f;
};
