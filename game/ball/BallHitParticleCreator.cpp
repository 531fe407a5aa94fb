#include "game/ball/BallHitParticleCreator.h"

void BallHitParticleCreator::CreateParticleAtPosition(const glm::vec3& position) {
    // Placed inside the build, so a burst that plays on creation starts where the ball touched.
    engine::GameObject& copy = scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
        engine::GameObject& burst = _particleTemplate(s);
        burst.transform().SetPositionAndRotation(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return burst;
    });
    scene().Destroy(&copy, kLifetime);
}
