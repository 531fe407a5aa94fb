#pragma once

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine
struct CharacterRig;
class BasketController;
class CameraAspectRatioScaler;
class ShakeableTransform;
class SimpleCameraFollower;

/// The camera rig's parts: follower node, shake node, camera.
struct CameraRigRefs {
    /// The follower's node, the rig's root.
    engine::GameObject* rig = nullptr;
    SimpleCameraFollower* follower = nullptr;
    ShakeableTransform* shake = nullptr;
    /// Tagged MainCamera; it carries the aspect correction.
    engine::Camera* camera = nullptr;
    CameraAspectRatioScaler* aspect = nullptr;
};

/// The game's camera as a rig: the follower node (driven by the level cycle between its menu and play
/// spots), a shake node below it, and the camera tagged MainCamera below that, corrected for the
/// screen's shape. Build it before anything that looks the main camera up when it is created (the
/// joystick). Builds inside its own template build, so it may be called inside or outside another.
CameraRigRefs BuildCameraRig(engine::Scene& scene);

/// Shakes the camera when either side's ball blasts bricks, when either character is struck by a
/// ball, and when a ball passes through the basket.
void ShakeCameraOnHits(engine::Scene& scene, const CameraRigRefs& camera, const CharacterRig& player,
                       const CharacterRig& bot, BasketController& basket);
