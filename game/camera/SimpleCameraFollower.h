#pragma once

#include "engine/math/MathTypes.h"
#include "game/camera/CameraFollower.h"

class CameraDeadZoneHandler;
class IPositionModifier;

/// Moves its node (the camera's rig) after a target with critically damped smoothing, and frames
/// the level cycle when the scene has one: a level load puts it at once on its menu spot, the start
/// of play sends it gliding to its play spot, and every return to the menu (next level, replay,
/// restart) sends it back. The goal is the target's position on the followed axes (0 on the
/// others), passed through the dead zone and then the position modifier found on the same object,
/// plus the offset.
class SimpleCameraFollower : public CameraFollower {
public:
    SimpleCameraFollower() : CameraFollower(/*shouldFollow*/ true) {}

    void Awake() override;
    void Update() override;

    /// The offset while the main menu is up, and from the start of play on: the level events
    /// switch the follower's offset between the two.
    engine::Vector3 _menuOffset{0.0f, -7.0f, -10.0f};
    engine::Vector3 _playOffset{0.0f, 0.0f, -10.0f};

private:
    void OnLevelLoaded(int levelIndex);
    void ToMenu(int levelIndex);
    void ToPlay(int levelIndex);
    void UpdateGoal() override;

    CameraDeadZoneHandler* _cameraDeadZoneHandler = nullptr;
    IPositionModifier* _positionModifier = nullptr;
};
