#pragma once

#include "engine/core/Component.h"

struct GameSounds;
class GameManager;
class PlayerCoinManager;
class PlayerUpgradeManager;

/// The screens' sounds, all on real time like the screens: every button or toggle clicked, coins
/// counting up on the counter, a purchase, the win's fanfare and the loss's sting.
class InterfaceSounds : public engine::Component {
public:
    void Awake() override;

    const GameSounds* _sounds = nullptr;
    GameManager* _gameManager = nullptr;
    PlayerCoinManager* _wallet = nullptr;
    PlayerUpgradeManager* _upgrades = nullptr;

private:
    void OnCoinAdded(int coins);
};
