/*
 * Turns each wallet change into a number tween whose steps write the shortened amount to the
 * label. Awake has to run before Start, which reads the wallet pointer stored there.
 */
#include "game/ui/CoinUIUpdater.h"

#include <cstdlib>

#include "game/economy/PlayerCoinManager.h"
#include "game/ui/CustomTweenExtensions.h"
#include "game/ui/ScoreUIController.h"

void CoinUIUpdater::Awake() {
    _playerCoinManager = PlayerCoinManager::Instance();
    _playerCoinManager->CoinUpdatedEvent.Subscribe(this, &CoinUIUpdater::OnCoinUpdated);
}

void CoinUIUpdater::Start() {
    Show(_playerCoinManager->TotalCoins());
}

void CoinUIUpdater::OnCoinUpdated() {
    // Ended before its handle is replaced, so two counts never write to the label in turn.
    _numberAnimation.Kill(true);
    const int start = _playerCoinManager->PreviousTotalCoin();
    const int end = _playerCoinManager->TotalCoins();
    // Widened first, so the difference cannot overflow an int. From 100 to 110 takes 0.3 s, to 111
    // a full second.
    const float duration = std::llabs(static_cast<long long>(end) - start) <= kSmallChange
                               ? kSmallChangeDuration
                               : kLargeChangeDuration;
    _numberAnimation = CustomTweenExtensions::DONumberAnimate(scene(), start, end, duration,
                                                              [this](int value) { Show(value); })
                           .SetUpdate(engine::UpdateType::Unscaled)
                           .SetLink(gameObject());
}

void CoinUIUpdater::Show(int coins) {
    _scoreUIController->SetText(PlayerCoinManager::Minify(coins));
}
