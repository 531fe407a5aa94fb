#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Rigidbody;
}
class FigureAnimator;

/// Feeds the figure's animator its speed every frame: the body's when there is one, else the
/// node's own displacement per frame. The Play operations are for scene and animation bindings.
class HumanoidAnimationController : public engine::Component {
public:
    static const int DancingParameterId;
    static const int DeathParameterId;
    static const int MovingParameterId;
    static const int SpeedParameterId;

    void Awake() override;
    void Update() override;

    void PlayDancing();
    void PlayDeath();
    /// Back to the moving state (the "Moving" trigger).
    void PlayIdle();
    float Speed() const { return _speed; }

    /// Optional: without it the speed comes from the node's movement.
    engine::Rigidbody* _body = nullptr;

private:
    float _speed = 0.0f;
    FigureAnimator* _animator = nullptr;
    engine::Vector3 _previousPosition{0.0f};
};
