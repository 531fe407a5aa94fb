#pragma once

#include "engine/core/Component.h"

struct GameSounds;

/// The soft music bed under everything, on the music bus and real time: it starts with the game,
/// and starts again whenever sound or music is switched back on or the output opens late.
class AmbienceLoop : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const GameSounds* _sounds = nullptr;
    float _volume = 1.0f;

private:
    void Restart();

    uint32_t _voice = 0;
};
