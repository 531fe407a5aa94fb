/*
 * Drives a level-end panel from showing to hiding. Showing settles the reward, sets bars and
 * labels and starts a routine; a frame later the reward text pulses, and the end of that pulse
 * makes the button live. The press starts a delay, then the coin animation, whose first callback
 * pays the reward and whose second hides the panel after another delay.
 */
#include "game/ui/LevelEndPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "game/economy/PlayerCoinManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/ui/LevelProgressController.h"
#include "game/ui/UiCoinAnimation.h"
#include "toolkit/timers/TessikTimer.h"

void LevelEndPanel::Awake() {
    _playerCoinManager = PlayerCoinManager::Instance();
    _levelManager = LevelManager::Instance();
}

// Summing as double avoids int overflow and integer division. With a minimum of 0.157, 3 bricks to
// 1 gives 0.75, while 0 to 5 is raised to 0.157 and leaves 0.843 for the other bar. The minimum
// must not exceed 0.5, or the clamp's bounds cross.
float LevelEndPanel::Share(int playerBricks, int botBricks, float minimum, bool hasBot) {
    const double total = static_cast<double>(playerBricks) + botBricks;
    const float share = total > 0.0 ? static_cast<float>(playerBricks / total) : (hasBot ? 0.5f : 1.0f);
    return std::clamp(share, minimum, 1.0f - minimum);
}

int LevelEndPanel::Percent(float share) {
    // A hair above the share, so 29 of 100 reads 29 % even where 0.29 × 100 rounds just below 29.
    return std::clamp(static_cast<int>(std::floor(static_cast<double>(share) * 100.0 + 1e-4)), 0, 100);
}

void LevelEndPanel::OnShow() {
    // The reward settled when the level was decided; a panel shown without a decision works it out.
    const int owed = _playerCoinManager->PendingReward();
    _currentReward = owed > 0 ? owed : ComputeReward();
    const bool hasBot = _levelManager->ShouldEnableBot();
    // Has to come before the shares are set below, because it puts both bars back to idle and
    // would wipe them out.
    ConfigurePopUp(hasBot);
    AbstractPopup::OnShow();
    gameObject().SetActive(true);

    const int p = _mainPlayerDemolishScoreManager->GetDemolishedBrickCount();
    const int b = _botDemolishScoreManager->GetDemolishedBrickCount();
    const float share = Share(p, b, MinimumShare(p, hasBot), hasBot);
    _mainPlayerProgressController->SetProgress(share, true, kBarDuration);
    _botProgressController->SetProgress(1.0f - share, true, kBarDuration);
    // Rounded down, with the rest going to the bot: 2 bricks to 1 reads 66% and 34%, so the labels
    // add up to 100.
    const int percent = Percent(share);
    _mainPlayerProgressText->SetText(std::to_string(percent) + "%");
    _botProgressText->SetText(std::to_string(100 - percent) + "%");
    _mainPlayerProgressText->gameObject().SetActive(ShowsPlayerPercent(p));
    StartRoutine(DelayedProcess());
}

void LevelEndPanel::ConfigurePopUp(bool hasBot) {
    Button().SetInteractable(false);
    _vsText->SetActive(hasBot);
    _opponentName->SetActive(hasBot);
    _mainPlayerName->SetActive(hasBot);
    _botProgress->SetActive(hasBot);
    ResetBars();
}

void LevelEndPanel::ResetBars() {
    _mainPlayerProgressController->Reset();
    _botProgressController->Reset();
    _mainPlayerProgressController->SetProgress(kIdleProgress, false, kBarDuration);
    _botProgressController->SetProgress(kIdleProgress, false, kBarDuration);
}

engine::Routine LevelEndPanel::DelayedProcess() {
    co_await engine::NextFrame();
    UpdateCurrentRewardText();
}

void LevelEndPanel::UpdateCurrentRewardText() {
    _currentRewardText->SetText(std::to_string(_currentReward));
    engine::Transform& label = _currentRewardText->transform();
    engine::TweenManager& tweens = engine::Tweens::Manager(scene());
    // Tweens may be keyed by the label or by its transform, so both are cleared before the new
    // pulse.
    tweens.KillAll(_currentRewardText);
    tweens.KillAll(&label);
    // Two yoyo steps, up to 1.2 and back, take 0.6 s; only then can the reward be collected.
    engine::Tweens::ScaleTo(label, kRewardPulseScale, kRewardPulseDuration)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([this] { Button().SetInteractable(true); });
}

void LevelEndPanel::OnButtonClick() {
    // Dead at once, so a second press during the collect delay cannot start a second payout.
    Button().SetInteractable(false);
    CollectReward();
}

void LevelEndPanel::CollectReward() {
    engine::Tweens::Sequence(scene())
        .AppendInterval(kCollectDelay)
        .AppendCallback([this] {
            // Copied now, so the payment made later in the animation does not depend on the member
            // staying unchanged.
            const int reward = _currentReward;
            _coinAnimation->PlayAnim(
                true, [this, reward] { _playerCoinManager->PayReward(reward); },
                [this] {
                    TessikGames::TessikTimer::DelayedCallback(
                        kHideDelay, [this] { Hide(); }, true);
                });
        })
        .SetLink(gameObject());
}

// Leaves the bars idle and the button dead, the state in which the next showing begins.
void LevelEndPanel::OnHide() {
    AbstractPopup::OnHide();
    gameObject().SetActive(false);
    ResetBars();
    Button().SetInteractable(false);
}
