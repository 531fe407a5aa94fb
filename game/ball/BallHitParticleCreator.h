#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Scene.h"
#include "game/common/Singleton.h"

/// Sparks wherever a ball touches something: a short-lived copy of the burst template per contact.
class BallHitParticleCreator : public Singleton<BallHitParticleCreator> {
public:
    /// A copy at position, unrotated, destroyed 5 s of game time later.
    void CreateParticleAtPosition(const glm::vec3& position);

    engine::Prefab _particleTemplate;

    static constexpr float kLifetime = 5.0f;
};
