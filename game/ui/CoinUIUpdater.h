#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

class PlayerCoinManager;
class ScoreUIController;

/// The HUD's coin counter: shows the wallet's balance in short form and counts up or down to every
/// new balance on real time, pulsing as it goes.
class CoinUIUpdater : public engine::Component {
public:
    /// Takes the wallet and follows its changes.
    void Awake() override;
    /// Shows the balance as loaded.
    void Start() override;

    /// A running count jumps to its end; the new one runs from the wallet's previous total to its
    /// total, short for small changes.
    void OnCoinUpdated();

    ScoreUIController* _scoreUIController = nullptr;

    /// Changes up to this many coins count quickly.
    static constexpr int kSmallChange = 10;
    static constexpr float kSmallChangeDuration = 0.3f;
    static constexpr float kLargeChangeDuration = 1.0f;

private:
    void Show(int coins);

    PlayerCoinManager* _playerCoinManager = nullptr;
    engine::TweenHandle _numberAnimation;
};
