#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

class CameraDeadZoneHandler;
class IPositionModifier;

/// Moves its node (the camera's rig) after a target with critically damped smoothing, and frames
/// the level cycle when the scene has one: a level load puts it at once on its menu spot, the start
/// of play sends it gliding to its play spot, and every return to the menu (next level, replay,
/// restart) sends it back. The goal is the target's position on the followed axes (0 on the
/// others), passed through the dead zone and then the position modifier found on the same object,
/// plus the offset.
class SimpleCameraFollower : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    /// Recomputes the goal and puts the camera there at once, at rest.
    void UpdatePositionImmediately();
    bool ShouldFollow() const { return _shouldFollow; }
    /// Where the camera heads for now.
    const engine::Vector3& Goal() const { return _moveToPosition; }

    engine::Transform* _target = nullptr;
    /// Added to the follow position; the level events switch it between the two below.
    engine::Vector3 _offset{0.0f, 11.0f, -10.0f};
    /// The offset while the main menu is up, and from the start of play on.
    engine::Vector3 _menuOffset{0.0f, -7.0f, -10.0f};
    engine::Vector3 _playOffset{0.0f, 0.0f, -10.0f};
    /// Seconds.
    float _smoothTime = 0.2f;
    /// Units per second.
    float _maxSpeed = 100.0f;
    /// Recompute the goal every frame (else it stays where the last recomputation put it).
    bool _shouldFollow = true;
    bool _followX = true;
    bool _followY = true;
    bool _followZ = true;

private:
    void OnLevelLoaded(int levelIndex);
    void ToMenu(int levelIndex);
    void ToPlay(int levelIndex);
    void UpdateGoal();

    engine::Vector3 _smoothVelocity{0.0f};
    engine::Vector3 _moveToPosition{0.0f};
    CameraDeadZoneHandler* _cameraDeadZoneHandler = nullptr;
    IPositionModifier* _positionModifier = nullptr;
};
