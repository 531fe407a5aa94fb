#pragma once

#include <glm/vec3.hpp>

#include "engine/core/ReplayPool.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/Singleton.h"

/// Sparks wherever a ball touches something: a burst of the template played where the ball touched. A burst
/// whose particles are all gone plays again at the next touch instead of a new copy being built, so there are
/// only ever as many copies as play at once and steady play builds none.
class BallHitParticleCreator : public Singleton<BallHitParticleCreator> {
public:
    /// Plays a burst at position, unrotated: a finished one moved there, else a new copy.
    void CreateParticleAtPosition(const glm::vec3& position);

    /// One burst: an object with a particle system that plays on awake.
    engine::Prefab _particleTemplate;

private:
    engine::ReplayPool<engine::ParticleSystem> bursts_;
};
