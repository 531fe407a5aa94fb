/*
 * Attaches an upgrade display to the ball the player holds. BuildBallView finds the ball through
 * the player's HandBallController, then adds a controller object beside the ball's drawn child and
 * gives it that child and two particle bursts made by Burst. The bursts share their settings and
 * differ in name, colour and emitter shape.
 */
#include "app/scene/BallView.h"

#include <cassert>

#include "app/scene/Characters.h"
#include "app/scene/PanelTuning.h"
#include "app/scene/ThrowTuning.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSettingsBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/ball/HandBallController.h"
#include "game/economy/BallViewController.h"
#include "game/player/PlayerController.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

// Emits from the ball's radius in world space, so particles already out do not follow the hand.
// Each one shrinks from full size to nothing over its life. The cone angle is set for both
// callers, though only the arrow's sparks use the cone shape.
ParticleSystem& Burst(engine::Scene& scene, engine::Transform& parent, const char* name, engine::Color color,
                      ParticleSystem::Shape shape) {
    auto& particles = scene.CreateObject(name, &parent).AddComponent<ParticleSystem>();
    particles.settings = engine::ParticleSettingsBuilder()
                             .Burst(0.6f, 24)
                             .InWorld()
                             .Emitter(shape, throwtuning::kBallRadius)
                             .ConeAngle(35.0f)
                             .Lifetime(0.35f, 0.6f)
                             .Speed(1.5f, 3.0f)
                             .Size(0.06f, 0.12f)
                             .Colors(color, engine::Color::White())
                             .Drag(2.5f)
                             .SizeOverLifetime(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f))
                             .Build();
    return particles;
}

}  // namespace

void BuildBallView(engine::Scene& scene, const CharacterRig& player) {
    scene.Instantiate([&player](engine::Scene& s) -> GameObject& {
        // The player's object must already carry a HandBallController whose _ballView is set,
        // which is why the character has to be built first.
        engine::Transform* heldBall =
            player.player->gameObject().GetComponent<HandBallController>()->_ballView;
        // The lookup is by name, so renaming the child where the ball is built breaks this.
        engine::Transform* view = heldBall->Find("View");
        assert(view && "the held ball draws itself on its child 'View'");
        // Parented to the held ball as a sibling of "View", so a scale applied to "View" does not
        // reach the burst emitters.
        GameObject& root = s.CreateObject("Ball Upgrade View", heldBall);
        auto& controller = root.AddComponent<BallViewController>();
        controller._isPlayerBall = true;
        controller._view = &view->gameObject();
        controller._scaleChange = glm::vec3(paneltuning::kHeldBallScaleChange);
        controller._arrowUpgradeParticle =
            &Burst(s, root.transform(), "Arrow Sparks", paneltuning::kArrowUpgradeColor,
                   ParticleSystem::Shape::Cone);
        controller._sizeUpgradeParticle = &Burst(
            s, root.transform(), "Size Burst", throwtuning::kPlayerBallColor, ParticleSystem::Shape::Sphere);
        return root;
    });
}
