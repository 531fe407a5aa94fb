/*
 * Plays each coin in two chained tweens: a spray to a random point, then a flight to the counter
 * started by the spray's completion. The callbacks are copied into every tween, because the tweens
 * finish long after PlayAnim has returned.
 */
#include "game/ui/UiCoinAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void UiCoinAnimation::PlayAnim(bool isRewardMultiplied, Callback firstReached, Callback lastReached) {
    int count = static_cast<int>(_coins.size());
    // Integer division: seven coins give three, and a single coin gives none, which takes the
    // branch below.
    if (!isRewardMultiplied) count /= 2;
    if (count < 1) {
        if (firstReached) firstReached();
        if (lastReached) lastReached();
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::RectTransform& coin = *_coins[static_cast<size_t>(i)];
        coin.gameObject().SetActive(true);
        // The unit circle is scaled by the range, so with 200 a coin lands at most 200 units from
        // the centre point.
        const engine::Vector2 target =
            _coinPosition->anchoredPosition() +
            static_cast<float>(_movementRange) * engine::Random::InsideUnitCircle();
        coin.SetAnchoredPosition({0.0f, 0.0f});
        engine::RectTransform* rect = &coin;
        engine::Tweens::To<glm::vec2>(
            scene(), [rect] { return rect->anchoredPosition(); },
            [rect](const glm::vec2& position) { rect->SetAnchoredPosition(position); }, target,
            _sprayDuration)
            .SetUpdate(engine::UpdateType::Unscaled)
            .SetTarget(&coin.transform())
            .SetLink(coin.gameObject())
            .OnComplete([this, rect, i, count, firstReached, lastReached] {
                Fly(*rect, i, count, firstReached, lastReached);
            });
    }
}

// Start delays grow with the index while flight times are random. With the default values coin 3
// waits 0.15 seconds and then flies for 0.5 to 1 second, so it can land before coin 0.
void UiCoinAnimation::Fly(engine::RectTransform& coin, int index, int count, const Callback& firstReached,
                          const Callback& lastReached) {
    engine::RectTransform* rect = &coin;
    // The counter's place when this coin sets off, in screen pixels like every overlay position.
    engine::Tweens::MoveTo(coin.transform(), _flightDestination->transform().position(),
                           _flightDuration * engine::Random::Range(0.5f, 1.0f))
        .SetDelay(_delayBeforeFlight * static_cast<float>(index))
        .SetUpdate(engine::UpdateType::Unscaled)
        .OnComplete([rect, index, count, firstReached, lastReached] {
            if (index == count - 1 && lastReached) lastReached();
            if (index == 0 && firstReached) firstReached();
            // Landed coins are hidden and put back at the origin, ready for the next play.
            rect->gameObject().SetActive(false);
            rect->SetAnchoredPosition({0.0f, 0.0f});
        });
}
