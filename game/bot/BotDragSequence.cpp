/*
 * Builds one sequence that taps, aims, releases and ends on a timer. The aim arrow is fixed when
 * Play is called, while the release arrow is asked for only at the release.
 */
#include "game/bot/BotDragSequence.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/bot/BotJoystickController.h"

engine::SequenceHandle BotDragSequence::Play(BotJoystickController& joystick, const glm::vec3& aimArrow,
                                             std::function<glm::vec3()> releaseArrow,
                                             engine::TweenCallback beforeRelease, float endPause,
                                             engine::TweenCallback finish) {
    // Waits of 0.3, 0.4 and 0.2 s, then a draw of 0.5 with endPause 0.25, put the tap at 0.3 s,
    // the move at 0.7 s, the release at 0.9 s and the finish at 1.65 s.
    const float tapWait = engine::Random::Range(kMinWait, kMaxWait);
    const float aimWait = engine::Random::Range(kMinWait, kMaxWait);
    const float releaseWait = engine::Random::Range(kMinWait, kMaxWait);
    const float endWait = engine::Random::Value() + endPause;
    BotJoystickController* stick = &joystick;
    return engine::Tweens::Sequence(joystick.scene())
        .SetLink(joystick.gameObject())
        .AppendInterval(tapWait)
        .AppendCallback([stick] { stick->Tap(); })
        .AppendInterval(aimWait)
        .AppendCallback([stick, aimArrow] {
            stick->SetArrowDirectionFactor(aimArrow);
            stick->Move();
        })
        .AppendInterval(releaseWait)
        .AppendCallback(
            [stick, releaseArrow = std::move(releaseArrow), beforeRelease = std::move(beforeRelease)] {
                // Release keeps the arrow as it is, so the final one must be set first.
                stick->SetArrowDirectionFactor(releaseArrow());
                if (beforeRelease) beforeRelease();
                stick->Release();
            })
        .AppendInterval(endWait)
        .AppendCallback([finish = std::move(finish)] {
            if (finish) finish();
        });
}
