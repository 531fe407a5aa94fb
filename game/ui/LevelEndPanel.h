#pragma once

#include "engine/core/Routine.h"
#include "game/ui/AbstractPopup.h"

namespace engine {
class UiButton;
class UiLabel;
}  // namespace engine
class CoinPerDemolish;
class LevelManager;
class LevelProgressController;
class PlayerCoinManager;
class PlayerDemolishScoreManager;
class UiCoinAnimation;

/// What the two level-end panels share: on showing, both sides' shares of the bricks knocked down
/// as bars and percentages, and the reward with its pulse; the button then collects it, the coins
/// fly to the counter, the wallet is credited when coin 0 lands, and the panel hides itself half a
/// second of real time after the last coin lands (its hidden callback moves the game on).
/// Subclasses give the reward, the smallest share a bar shows and the player's label rule.
class LevelEndPanel : public AbstractPopup {
public:
    /// Looks up the wallet and the level manager.
    void Awake() override;

    /// The player's share of p and b bricks, clamped to [minimum, 1 - minimum]. With no brick down
    /// (a level won by baskets) the share is even, or all the player's on a level without the bot.
    static float Share(int playerBricks, int botBricks, float minimum, bool hasBot);
    /// The player's whole percent of a share; the bot's label reads 100 minus it.
    static int Percent(float share);

    int CurrentReward() const { return _currentReward; }

    CoinPerDemolish* _coinPerDemolish = nullptr;
    PlayerDemolishScoreManager* _mainPlayerDemolishScoreManager = nullptr;
    PlayerDemolishScoreManager* _botDemolishScoreManager = nullptr;
    LevelProgressController* _mainPlayerProgressController = nullptr;
    LevelProgressController* _botProgressController = nullptr;
    UiCoinAnimation* _coinAnimation = nullptr;
    engine::UiLabel* _currentRewardText = nullptr;
    engine::GameObject* _vsText = nullptr;
    engine::GameObject* _mainPlayerName = nullptr;
    engine::GameObject* _opponentName = nullptr;
    engine::GameObject* _botProgress = nullptr;
    engine::UiLabel* _mainPlayerProgressText = nullptr;
    engine::UiLabel* _botProgressText = nullptr;

    /// Where both bars stand while the panel opens and after it closes.
    static constexpr float kIdleProgress = 0.159f;
    /// Bounds of the random smallest share, when it applies.
    static constexpr float kMinimumShareLow = 0.157f;
    static constexpr float kMinimumShareHigh = 0.159f;
    static constexpr float kBarDuration = 1.0f;
    static constexpr float kRewardPulseScale = 1.2f;
    /// Game seconds out; as long back.
    static constexpr float kRewardPulseDuration = 0.3f;
    /// Game seconds between the press and the coins.
    static constexpr float kCollectDelay = 0.5f;
    /// Real seconds between the last coin's landing and the panel hiding itself.
    static constexpr float kHideDelay = 0.5f;

protected:
    void OnShow() override;
    void OnHide() override;
    /// The button press: the button goes dead and the reward is collected.
    void OnButtonClick();

    /// The reward when the wallet owes none: a panel opened without a decided level.
    virtual int ComputeReward() = 0;
    /// The smallest share either bar shows, or 0.
    virtual float MinimumShare(int playerBricks, bool hasBot) = 0;
    /// The player's percentage label is shown.
    virtual bool ShowsPlayerPercent(int /*playerBricks*/) const { return true; }
    /// The panel's collect button.
    virtual engine::UiButton& Button() const = 0;

    PlayerCoinManager* _playerCoinManager = nullptr;
    LevelManager* _levelManager = nullptr;
    int _currentReward = 0;

private:
    void ConfigurePopUp(bool hasBot);
    void ResetBars();
    engine::Routine DelayedProcess();
    void UpdateCurrentRewardText();
    void CollectReward();
};
