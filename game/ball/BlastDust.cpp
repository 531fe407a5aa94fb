/*
 * Turns each ball's brick-wall hits into two particle bursts, coloured chips and dust. Awake
 * copies both systems' settings and subscribes OnBlast to every thrower's ball; Emit then derives
 * the live settings from those copies, so one blast's enlargement never carries into the next.
 */
#include "game/ball/BlastDust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/ball/BallController.h"

void BlastDust::Awake() {
    _chipBase = _chips.system->settings;
    _dustBase = _dust.system->settings;
    for (const Thrower& thrower : _throwers)
        thrower.ball->HitBrickWallEvent.Subscribe(*this,
                                                  [this, thrower](int bricks) { OnBlast(thrower, bricks); });
}

// With the default kind (perBrick 1, least 1, most 10), 4 bricks give 4 particles and 40 give 10.
int BlastDust::CountFor(const Kind& kind, int bricks) {
    const int wanted = static_cast<int>(std::lround(kind.perBrick * static_cast<float>(bricks)));
    return std::clamp(wanted, kind.least, kind.most);
}

// With _mostSpread 4, 9 bricks give 3, and 16 or more give 4.
float BlastDust::SpreadFor(int bricks) const {
    return std::clamp(std::sqrt(static_cast<float>(bricks)), 1.0f, _mostSpread);
}

void BlastDust::OnBlast(const Thrower& thrower, int bricks) {
    if (bricks <= 0) return;
    const engine::Vector3 at = thrower.ball->transform().position();
    _chips.system->settings.startColor = thrower.chipColor;
    Emit(_chips, _chipBase, at, bricks);
    Emit(_dust, _dustBase, at, bricks);
}

void BlastDust::Emit(const Kind& kind, const engine::ParticleSystem::Settings& base,
                     const engine::Vector3& at, int bricks) {
    const float spread = SpreadFor(bricks);
    const float grow = std::sqrt(spread);
    engine::ParticleSystem::Settings& s = kind.system->settings;
    s.radius = base.radius * spread;
    s.startSpeed = {base.startSpeed.min * grow, base.startSpeed.max * grow};
    s.startSize = {base.startSize.min * grow, base.startSize.max * grow};
    kind.system->transform().SetPosition(at);
    // Set before Emit, so that the emission's random draws come from _looks.
    engine::RandomStreamScope looksOnly(_looks);
    kind.system->Emit(CountFor(kind, bricks));
}
