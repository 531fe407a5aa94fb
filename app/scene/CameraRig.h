#pragma once

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine
struct CharacterRig;
class BasketController;
class WallCubeCreator;
namespace engine {
class Transform;
struct Bounds;
}  // namespace engine
class ShakeableTransform;
class SimpleCameraFollower;

/// The camera rig's parts: follower node, shake node, camera.
struct CameraRigRefs {
    /// The follower's node, the rig's root.
    engine::GameObject* rig = nullptr;
    SimpleCameraFollower* follower = nullptr;
    ShakeableTransform* shake = nullptr;
    /// Tagged MainCamera.
    engine::Camera* camera = nullptr;
};

/// The game's camera as a rig: the follower node (driven by the level cycle between its menu and play
/// spots), a shake node below it, and the camera tagged MainCamera below that. Build it before anything that
/// looks the main camera up when it is created (the joystick). Builds inside its own template build, so it
/// may be called inside or outside another.
CameraRigRefs BuildCameraRig(engine::Scene& scene);

/// Every place a ball or a character can reach in play: the arena between its side walls (and a
/// teleport's flash beside them), from the ground to the highest a teleport lands a character.
engine::Bounds PlayReach();
/// What a level shows as it stands: the wall's picture, the hoop and both characters on their spots.
engine::Bounds LevelContent(const WallCubeCreator& wall, const engine::Transform& basket);
/// Derives the rig's menu and play spots from the level, the arena's reach and the overlay's bands,
/// for every screen shape. Once the wall and the basket are built.
void FrameArena(engine::Scene& scene, const CameraRigRefs& camera, const WallCubeCreator& wall,
                const engine::Transform& basket);

/// Shakes the camera when either side's ball blasts bricks, when either character is struck by a
/// ball, and when a ball passes through the basket.
void ShakeCameraOnHits(engine::Scene& scene, const CameraRigRefs& camera, const CharacterRig& player,
                       const CharacterRig& bot, BasketController& basket);
