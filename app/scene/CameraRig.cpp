/*
 * Builds the camera as three nested nodes and later wires the shake to the events of play. The
 * follower moves the root, the shake works on the node below, and the lens sits at the bottom, so
 * the camera's pose is the sum of both. The rig comes first; the shake is added once both
 * characters and the basket exist, using the references returned by the first step.
 */
#include "app/scene/CameraRig.h"

#include "app/scene/CameraTuning.h"
#include "app/scene/Characters.h"
#include "app/scene/Tuning.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraAspectRatioScaler.h"
#include "game/camera/CameraShakeFeedback.h"
#include "game/camera/ShakeableTransform.h"
#include "game/camera/SimpleCameraFollower.h"
#include "game/flow/Tags.h"
#include "game/player/PlayerController.h"

using engine::GameObject;
using engine::Scene;
using namespace cameratuning;

CameraRigRefs BuildCameraRig(Scene& scene) {
    CameraRigRefs refs;
    scene.Instantiate([&refs](Scene& s) -> GameObject& {
        GameObject& target = s.CreateObject("Camera Target");
        GameObject& rig = s.CreateObject("Camera Rig");
        // The same spot as the follower's starting offset, so with the target at the origin the
        // camera has no distance to glide at the start.
        rig.transform().SetPosition(kMenuOffset);
        auto& follower = rig.AddComponent<SimpleCameraFollower>();
        follower._target = &target.transform();
        follower._offset = kMenuOffset;
        follower._menuOffset = kMenuOffset;
        follower._playOffset = kPlayOffset;
        follower._smoothTime = kSmoothTime;
        follower._maxSpeed = kMaxSpeed;

        GameObject& shake = s.CreateObject("Camera Shake", &rig.transform());
        auto& shakeable = shake.AddComponent<ShakeableTransform>();

        GameObject& camera = s.CreateObject("Main Camera", &shake.transform());
        camera.SetTag(Tags::MainCamera);
        auto& lens = camera.AddComponent<engine::Camera>();
        lens.SetFieldOfView(tuning::kCameraFieldOfView);
        lens.SetBackgroundColor(tuning::kSkyColor);
        auto& aspect = camera.AddComponent<CameraAspectRatioScaler>();
        aspect._referenceResolution = kReferenceResolution;
        aspect._zoomFactor = kAspectZoom;

        // Filled by position, so the order must match the fields of CameraRigRefs.
        refs = {&rig, &follower, &shakeable, &lens, &aspect};
        return rig;
    });
    return refs;
}

void ShakeCameraOnHits(Scene& scene, const CameraRigRefs& camera, const CharacterRig& player, const CharacterRig& bot,
                       BasketController& basket) {
    // The build function returns the existing rig instead of a new object: the feedback joins the
    // rig's root, and its fields are filled before the build function ends.
    scene.Instantiate([&](Scene&) -> GameObject& {
        auto& feedback = camera.rig->AddComponent<CameraShakeFeedback>();
        feedback._shakeableTransform = camera.shake;
        // Player first and bot second, in this list and the next.
        feedback._balls = {player.ball, bot.ball};
        feedback._characters = {player.player, bot.player};
        feedback._basket = &basket;
        feedback._blastStress = kBlastStress;
        feedback._bigBlastBricks = kBigBlastBricks;
        feedback._characterHitStress = kCharacterHitStress;
        feedback._basketStress = kBasketStress;
        return *camera.rig;
    });
}
