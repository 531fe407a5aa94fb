/*
 * Runs a teleport as two tween sequences on unscaled time: one animates the departure marker, the
 * other hides the character, places the arrival marker, shows the character again and calls back.
 * A flag turns away further calls until the arrival step clears it, while the markers go on
 * animating. The character's position is never set here, so the move has to come from the caller.
 */
#include "game/player/TeleportVisualFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using engine::UpdateType;

void TeleportVisualFeedback::Awake() {
    _startTransform->gameObject().SetActive(false);
    _endTransform->gameObject().SetActive(false);
}

void TeleportVisualFeedback::Teleport(engine::GameObject& player, std::function<glm::vec3()> teleportPosition,
                                      std::function<void()> teleportFinishCallback) {
    if (_isTeleporting) return;
    _isTeleporting = true;
    // The flag clears on arrival, but the arrival marker still has 1.6 s to play by default, so an
    // earlier teleport's sequences may be running here. Ending them first keeps their hiding steps
    // from switching off markers already in use again.
    _startTransformSequence.Kill(true);
    _endTransformSequence.Kill(true);

    PlayDeparture(player.transform().position());
    TeleportStartedEvent.Raise();

    // The steps below test this handle, since the character may be gone when they run.
    engine::Handle<engine::GameObject> shown(&player);
    engine::Transform& end = *_endTransform;
    auto arrive = [this, shown, &end, position = std::move(teleportPosition),
                   finish = std::move(teleportFinishCallback)] {
        end.SetPosition(position());
        end.SetLocalScale(glm::vec3(0.8f));
        end.gameObject().SetActive(true);
        if (shown) shown->SetActive(true);
        // Cleared before the callback, which therefore finds the character active and may start
        // another teleport.
        _isTeleporting = false;
        finish();
    };
    // With the default times the character hides at 0.05 s and arrives at 0.2 s; the marker is
    // full size at 0.3 s, holds until 0.8 s and has shrunk away at 1.8 s.
    _endTransformSequence = engine::Tweens::Sequence(scene())
                                .SetUpdate(UpdateType::Unscaled)
                                .SetLink(gameObject())
                                .AppendInterval(_delayBeforePlayerHide)
                                .AppendCallback([shown] {
                                    if (shown) shown->SetActive(false);
                                })
                                .AppendInterval(_delayBeforePlayerMove)
                                .AppendCallback(std::move(arrive))
                                .Append(engine::Tweens::ScaleTo(end, 1.0f, _endAppearDuration))
                                .AppendInterval(_endDisappearDuration)
                                .Append(engine::Tweens::ScaleTo(end, 0.0f, 2.0f * _endDisappearDuration))
                                .AppendCallback([this] {
                                    _startTransform->gameObject().SetActive(false);
                                    _endTransform->gameObject().SetActive(false);
                                });
}

void TeleportVisualFeedback::PlayDeparture(const glm::vec3& position) {
    engine::Transform& start = *_startTransform;
    start.SetLocalScale(glm::vec3(0.6f));
    start.SetPosition(position);
    start.gameObject().SetActive(true);
    // By default 0.1 s growing, 0.1 s held and 0.2 s shrinking: 0.4 s in all.
    _startTransformSequence = engine::Tweens::Sequence(scene())
                                  .SetUpdate(UpdateType::Unscaled)
                                  .SetLink(gameObject())
                                  .Append(engine::Tweens::ScaleTo(start, 1.0f, _startAppearDuration))
                                  .AppendInterval(_startAppearDuration)
                                  .Append(engine::Tweens::ScaleTo(start, 0.2f, 2.0f * _startAppearDuration))
                                  .AppendCallback([&start] { start.gameObject().SetActive(false); });
}
