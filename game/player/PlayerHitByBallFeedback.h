#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class EyesController;
class StabilizeBodyRotation;

/// What a ball striking the character shows: the dizzy swirl over its head, the dizzy look, and two
/// bright flashes of its material, during which its upright torque is off so that it may tumble.
/// The material is shared: everything drawn with it flashes together.
class PlayerHitByBallFeedback : public engine::Component {
public:
    /// The flash brightens every channel this much.
    static constexpr float kFlashBrightness = 2.5f;
    /// There and back twice.
    static constexpr int kFlashLoops = 4;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

    engine::MeshRenderer* _renderer = nullptr;
    StabilizeBodyRotation* _stabilizeBodyRotation = nullptr;
    /// The dizzy swirl; optional.
    engine::ParticleSystem* _headRotation = nullptr;
    EyesController* _eyesController = nullptr;
    /// Seconds of one flash step (one way).
    float _duration = 0.2f;
    /// The shared material's colour at creation.
    engine::Color _initialColor;

private:
    void Flash();

    /// Held so that the colour can be put back however the scene is torn down.
    std::shared_ptr<engine::Material> _material;
};
