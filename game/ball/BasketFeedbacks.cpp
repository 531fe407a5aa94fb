/*
 * Answers each pass of the basket with particles, an outline animation and an amount flyer.
 * PlayOutline first puts the outline back to its dim, original-size state, then runs one sequence
 * whose fade, rise and growth start together and whose end hides the outline.
 */
#include "game/ball/BasketFeedbacks.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ball/BallController.h"
#include "game/ball/BasketController.h"
#include "game/ball/TextFlyer.h"

void BasketFeedbacks::Awake() {
    _initialOutlineScale = _basketOutlineRenderer->transform().localScale();
    _basketController->BallPassedEvent.Subscribe(this, &BasketFeedbacks::OnBallPassed);
}

void BasketFeedbacks::OnBallPassed(BallController* ball) {
    if (_ballPassedParticle) _ballPassedParticle->Play(true);
    if (_confettiParticle) _confettiParticle->Play(true);
    PlayOutline();
    // The amount is 1 for either side; an enemy ball changes only the style, so it still reads as
    // a plus.
    if (TextFlyer* flyer = TextFlyer::Instance())
        flyer->SpawnMoneyFlyer(transform().position(), 1, !ball->IsEnemyBall());
}

void BasketFeedbacks::PlayOutline() {
    engine::GameObject& outline = _basketOutlineRenderer->gameObject();
    engine::Material& material = _basketOutlineRenderer->material();
    engine::Color color = material.color();
    color.a = kOutlineDimAlpha;
    material.SetColor(color);
    outline.transform().SetLocalScale(_initialOutlineScale);
    outline.SetActive(true);

    // An earlier pass's animation may still run; each one's rise is kept.
    auto fade =
        engine::Tweens::ToAlpha(
            scene(), [&material] { return material.color(); },
            [&material](const engine::Color& c) { material.SetColor(c); }, kOutlineBrightAlpha, _halfDuration)
            .SetLoops(2, engine::LoopType::Yoyo);
    // Relative to wherever the outline is now, and done after the first half.
    auto rise = engine::Tweens::LocalMoveTo(outline.transform(), {0.0f, kOutlineRise, 0.0f}, _halfDuration)
                    .SetRelative();
    auto grow = engine::Tweens::ScaleTo(outline.transform(), _initialOutlineScale * _outlineScaleFactor,
                                        2.0f * _halfDuration);
    // The callbacks hold references to the outline and its material, so the sequence is linked to
    // the outline's object.
    engine::Tweens::Sequence(scene())
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetLink(outline)
        .Append(fade)
        .Join(rise)
        .Join(grow)
        .AppendCallback([&outline] { outline.SetActive(false); });
}
