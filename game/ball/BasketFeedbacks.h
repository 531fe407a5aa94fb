#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class BallController;
class BasketController;

/// The basket's celebration of a pass: particles, a glowing outline that swells and fades on real time (slow
/// motion does not drag it out), and an amount flyer for the ball's side.
class BasketFeedbacks : public engine::Component {
public:
    /// Records the outline's scale and follows the basket's passes.
    void Awake() override;

    /// The basket celebrated; set in the scene.
    BasketController* _basketController = nullptr;
    /// Each may be absent.
    engine::ParticleSystem* _ballPassedParticle = nullptr;
    engine::ParticleSystem* _confettiParticle = nullptr;
    /// Inactive between passes; set in the scene.
    engine::MeshRenderer* _basketOutlineRenderer = nullptr;
    /// Seconds: the outline brightens over one half and fades over the other.
    float _halfDuration = 0.5f;
    /// The outline's growth over the whole animation.
    float _outlineScaleFactor = 1.15f;

    /// Outline alpha at the start and end of the animation, and at its brightest.
    static constexpr float kOutlineDimAlpha = 0.2f;
    static constexpr float kOutlineBrightAlpha = 0.9f;
    /// How far each pass lifts the outline, in its parent's units; not undone.
    static constexpr float kOutlineRise = 0.05f;

private:
    void OnBallPassed(BallController* ball);
    void PlayOutline();

    glm::vec3 _initialOutlineScale{1.0f};
};
