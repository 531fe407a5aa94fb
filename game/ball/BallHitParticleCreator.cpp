#include "game/ball/BallHitParticleCreator.h"

#include "engine/core/Log.h"

void BallHitParticleCreator::CreateParticleAtPosition(const glm::vec3& position) {
    // A replayed burst draws on the random generator exactly as a new copy's first frame does: the same
    // burst at the same moment of the frame, so seeded games are the same either way.
    if (engine::ParticleSystem* burst =
            bursts_.FirstDone([](const engine::ParticleSystem& system) { return !system.isPlaying(); })) {
        burst->transform().SetPositionAndRotation(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        burst->Play();
        return;
    }
    // Placed inside the build, so a burst that plays on creation starts where the ball touched.
    engine::GameObject& copy = scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
        engine::GameObject& burst = _particleTemplate(s);
        burst.transform().SetPositionAndRotation(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return burst;
    });
    if (auto* system = copy.GetComponent<engine::ParticleSystem>()) {
        bursts_.Keep(*system);
        return;
    }
    engine::Log::Error("The hit sparks' template has no particle system on its root: no copy is kept");
    scene().Destroy(&copy);
}
