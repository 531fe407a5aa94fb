/*
 * Builds the camera as a chain of nodes, then hangs the framing and the shake feedback on its
 * root. BuildCameraRig has to run first, because FrameArena and ShakeCameraOnHits add their
 * components to the rig it returns. The follower and the shake have a node each, so neither
 * overwrites the other's motion and the camera below gets the sum. The framing works from two
 * boxes: LevelContent, measured on request, and PlayReach, taken once.
 */
#include "app/scene/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/scene/CameraTuning.h"
#include "app/scene/Characters.h"
#include "app/scene/ScreenLayout.h"
#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/camera/ArenaFraming.h"
#include "game/camera/CameraShakeFeedback.h"
#include "game/camera/ShakeableTransform.h"
#include "game/camera/SimpleCameraFollower.h"
#include "game/common/Tags.h"
#include "game/player/PlayerController.h"
#include "game/walls/WallCubeCreator.h"

using engine::Bounds;
using engine::GameObject;
using engine::Scene;
using engine::Vector3;
using namespace cameratuning;

CameraRigRefs BuildCameraRig(Scene& scene) {
    CameraRigRefs refs;
    scene.Instantiate([&refs](Scene& s) -> GameObject& {
        // A node beside the rig, not under it: as a child it would move along with the follower
        // that chases it.
        GameObject& target = s.CreateObject("Camera Target");
        GameObject& rig = s.CreateObject("Camera Rig");
        auto& follower = rig.AddComponent<SimpleCameraFollower>();
        follower._target = &target.transform();
        follower._smoothTime = kSmoothTime;
        follower._maxSpeed = kMaxSpeed;

        GameObject& shake = s.CreateObject("Camera Shake", &rig.transform());
        auto& shakeable = shake.AddComponent<ShakeableTransform>();

        // No local pose is set here, so the camera's place comes wholly from the two nodes above
        // it.
        GameObject& camera = s.CreateObject("Main Camera", &shake.transform());
        camera.SetTag(Tags::MainCamera);
        auto& lens = camera.AddComponent<engine::Camera>();
        lens.SetFieldOfView(tuning::kCameraFieldOfView);
        lens.SetBackgroundColor(tuning::kSkyColor);

        refs = {.rig = &rig, .follower = &follower, .shake = &shakeable, .camera = &lens};
        return rig;
    });
    return refs;
}

// Made from constants alone, so the box is the same for every level: 13 m at the top and 0.15 m
// below the ground.
Bounds PlayReach() {
    return Bounds::FromMinMax({-kReachHalfWidth, -kGroundMargin, -kReachDepth},
                              {kReachHalfWidth, kReachTop, kReachDepth});
}

// Starts from the characters' box and only grows it, so the order of the steps does not change the
// result. A wall without picture bounds adds nothing, and the box then covers the characters and
// the hoop.
Bounds LevelContent(const WallCubeCreator& wall, const engine::Transform& basket) {
    // The characters on their spots, from the ground (and their shadows) to their heads.
    const float characterX =
        std::max(std::abs(tuning::kPlayerSpot.x), std::abs(tuning::kBotSpot.x)) + kCharacterHalfWidth;
    // The spot farther from the centre sets both sides: a bot at x = 3.2, with the player no
    // farther out, gives 3.2 + 0.75 = 3.95 m each way.
    Bounds content = Bounds::FromMinMax({-characterX, -kGroundMargin, -kReachDepth},
                                        {characterX, throwtuning::kBodyHeight, kReachDepth});
    // The wall's whole picture, in the play plane.
    if (const std::optional<Bounds> picture = wall.PictureBounds())
        content.Encapsulate(Bounds::FromMinMax({picture->min().x, picture->min().y, 0.0f},
                                               {picture->max().x, picture->max().y, 0.0f}));
    // Only the hoop's x and y count, since its box is laid flat at z = 0. A basket 7.2 m up covers
    // 6.75 to 7.65 m.
    const Vector3 hoop = basket.position();
    content.Encapsulate(Bounds::FromMinMax({hoop.x - kHoopHalfSize.x, hoop.y - kHoopHalfSize.y, 0.0f},
                                           {hoop.x + kHoopHalfSize.x, hoop.y + kHoopHalfSize.y, 0.0f}));
    return content;
}

void FrameArena(Scene& scene, const CameraRigRefs& camera, const WallCubeCreator& wall,
                const engine::Transform& basket) {
    // The builder creates no node; it returns the existing rig as its root.
    scene.Instantiate([&](Scene&) -> GameObject& {
        auto& framing = camera.rig->AddComponent<ArenaFraming>();
        framing._follower = camera.follower;
        // Stored as a function, so each call measures the wall and the basket as they stand then,
        // wherever the level has put them. It holds references, so both must outlive the framing
        // component.
        framing._levelContent = [&wall, &basket] { return LevelContent(wall, basket); };
        framing._playReach = PlayReach();
        framing._menuInsets = {screenlayout::kMenuTopInset, screenlayout::kMenuBottomInset};
        framing._playInsets = {screenlayout::kPlayTopInset, screenlayout::kPlayBottomInset};
        framing._sideMargin = kSideMargin;
        return *camera.rig;
    });
}

void ShakeCameraOnHits(Scene& scene, const CameraRigRefs& camera, const CharacterRig& player,
                       const CharacterRig& bot, BasketController& basket) {
    scene.Instantiate([&](Scene&) -> GameObject& {
        auto& feedback = camera.rig->AddComponent<CameraShakeFeedback>();
        feedback._shakeableTransform = camera.shake;
        feedback._balls = {player.ball, bot.ball};
        feedback._characters = {player.player, bot.player};
        feedback._basket = &basket;
        // One brick adds 0.2 and 14 or more add 0.6; with the shake going by the square, that is
        // 0.04 against 0.36, nine times the shake for three times the stress.
        feedback._blastStress = kBlastStress;
        feedback._bigBlastBricks = kBigBlastBricks;
        feedback._characterHitStress = kCharacterHitStress;
        feedback._basketStress = kBasketStress;
        return *camera.rig;
    });
}
