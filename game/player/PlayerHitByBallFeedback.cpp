/*
 * Answers a collision with a ball by starting the swirl and the dizzy look, switching the
 * stabiliser off and running a colour tween on the renderer's shared material. The tween's
 * completion switches the stabiliser back on. The tween is keyed by the material, so the next hit
 * can find and end it.
 */
#include "game/player/PlayerHitByBallFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/common/Tags.h"
#include "game/player/EyesController.h"
#include "game/player/StabilizeBodyRotation.h"

void PlayerHitByBallFeedback::Awake() {
    _material = _renderer->sharedMaterial();
    // Read once, before this component's first flash, so that a later hit never takes a
    // half-bright colour for the normal one.
    _initialColor = _material->color();
}

void PlayerHitByBallFeedback::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider->gameObject().CompareTag(Tags::Ball)) return;
    if (_headRotation) _headRotation->Play(true);
    _eyesController->OnBallHit();
    _stabilizeBodyRotation->SetEnabled(false);
    Flash();
}

void PlayerHitByBallFeedback::Flash() {
    _material->SetColor(_initialColor);
    // An earlier flash ends here, running its end step: its stabiliser comes back on at once.
    engine::Tweens::Manager(scene()).KillAll(_material.get(), true);
    std::weak_ptr<engine::Material> weak = _material;
    // Four yoyo steps are out, back, out, back: 0.8 s at the default 0.2 s, ending on the initial
    // colour.
    engine::Tweens::To<engine::Color>(
        scene(),
        [weak] {
            const auto m = weak.lock();
            return m ? m->color() : engine::Color();
        },
        [weak](const engine::Color& color) {
            if (auto m = weak.lock()) m->SetColor(color);
        },
        _initialColor * kFlashBrightness, _duration)
        .SetTarget(_material.get())
        .SetLink(gameObject())
        .SetLoops(kFlashLoops, engine::LoopType::Yoyo)
        .OnComplete([this] { _stabilizeBodyRotation->SetEnabled(true); });
}

void PlayerHitByBallFeedback::OnDestroy() {
    // The material may outlive this component, and a flash cut short would leave it bright.
    if (_material) _material->SetColor(_initialColor);
}
