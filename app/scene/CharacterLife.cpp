/*
 * Gives a finished character its balance, eyes, hit reaction and animations. The components are
 * added in order of need: the hit feedback takes pointers to the stabilizer and the eyes, and the
 * outcome animation takes one to the body animation, so those come first. The stabilizer and the
 * animation share the player's one rigidbody. The rig's player, its body, its _toDisable node and
 * the body view are dereferenced here, so they must be set before the call.
 */
#include "app/scene/CharacterLife.h"

#include "app/scene/CharacterLifeTuning.h"
#include "app/scene/Characters.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSettingsBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/BodyRotationStabilizer.h"
#include "game/player/EyesController.h"
#include "game/player/FigureAnimator.h"
#include "game/player/HumanoidAnimationController.h"
#include "game/player/LevelOutcomeAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHitByBallFeedback.h"
#include "game/player/StabilizeBodyRotation.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::Scene;
using namespace lifetuning;

namespace {

/// Stars circling over the head, played by the hit feedback.
ParticleSystem& DizzySwirl(Scene& scene, engine::Transform& character) {
    // A child of the character, so the ring travels and tips with it.
    GameObject& swirl = scene.CreateObject("Dizzy Swirl", &character);
    swirl.transform().SetLocalPosition(kSwirlSpot);
    swirl.transform().SetLocalRotation(engine::Rotation::Euler(kSwirlTilt, 0.0f, 0.0f));
    auto& particles = swirl.AddComponent<ParticleSystem>();
    // The start speed is zero, so the stars move only by the orbit, and local space carries them
    // along with a character knocked aside. The shortest and longest lifetimes are equal, so stars
    // born together vanish together, shrunk to 0.4 of their size.
    particles.settings = engine::ParticleSettingsBuilder()
                             .Burst(0.1f, kSwirlStars)
                             .InLocal()
                             .Emitter(ParticleSystem::Shape::Cone, kSwirlRadius)
                             .ConeAngle(89.0f)  // out along the ring's plane
                             .Lifetime(kSwirlLifetime, kSwirlLifetime)
                             .Speed(0.0f, 0.0f)
                             .Size(kSwirlStarSize, kSwirlStarSize)
                             .Colors(kSwirlColor, kSwirlColorAlternative)
                             .Orbit(kSwirlDegreesPerSecond)
                             .SizeOverLifetime(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.4f))
                             .Build();
    return particles;
}

}  // namespace

void AddCharacterLife(Scene& scene, const CharacterRig& rig, bool isMainPlayer) {
    scene.Instantiate([&](Scene& s) -> GameObject& {
        PlayerController& player = *rig.player;
        GameObject& character = player.gameObject();
        engine::Rigidbody& body = *player._body;
        // The upright torques hold it from here on: it may tip, but never turns from the camera.
        body.SetConstraints(engine::kFreezeRotationY);
        // Damps the swing that the upright torques would otherwise keep feeding, so the body
        // settles instead of rocking on past vertical.
        body.SetAngularDrag(kBodyAngularDrag);
        auto& stabilizer = character.AddComponent<StabilizeBodyRotation>();
        stabilizer._rigidBody = &body;
        character.AddComponent<BodyRotationStabilizer>();

        auto& eyes = character.AddComponent<EyesController>();
        eyes._eye1 = rig.eyes[0];
        eyes._eye2 = rig.eyes[1];
        // Copied at this moment, so the player's joystick control has to be wired before this
        // runs.
        eyes._joystickControl = player._joystickControl;
        eyes._lookToTargetFactor = kLookToTargetFactor;
        eyes._moveTowardsTargetFactor = kEyeShift;

        auto& hit = character.AddComponent<PlayerHitByBallFeedback>();
        hit._renderer = rig.bodyView;
        hit._stabilizeBodyRotation = &stabilizer;
        // The call builds the swirl's node within this same build; the feedback keeps a pointer to
        // the particle system, which the character's child node owns.
        hit._headRotation = &DizzySwirl(s, character.transform());
        hit._eyesController = &eyes;
        hit._duration = kFlashStep;

        auto& animator = character.AddComponent<FigureAnimator>();
        // The animator works on two transforms: it poses the _toDisable node and squashes the
        // drawn body.
        animator._pose = &player._toDisable->transform();
        animator._squash = &rig.bodyView->transform();
        animator._fullSpeed = kFullWobbleSpeed;
        // Player and bot differ in just two settings, this angle and the outcome's flag below;
        // everything else added here is the same for both.
        animator._downAngle = isMainPlayer ? kPlayerDownAngle : kBotDownAngle;
        animator._downDrop = kDownDrop;
        auto& animation = character.AddComponent<HumanoidAnimationController>();
        animation._body = &body;
        auto& outcome = character.AddComponent<LevelOutcomeAnimation>();
        outcome._animationController = &animation;
        outcome._isMainPlayer = isMainPlayer;
        return character;
    });
}
