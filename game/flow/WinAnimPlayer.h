#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

/// The win effects, played together with their child emitters.
class WinAnimPlayer : public engine::Component {
public:
    void Play();
    void Stop();

    /// Empty slots are skipped.
    std::array<engine::ParticleSystem*, 3> _threeSources{};
};
