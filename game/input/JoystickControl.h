#pragma once

#include "game/input/AbstractJoystickControl.h"

class AbstractInputController;
class GameManager;

/// The player's virtual joystick: the anchor is where the finger went down, pulled along once
/// the drag passes the longest distance; pointer events outside play are dropped. A drag lives
/// from a tap to its release: once ended from code (the character was struck), the finger's
/// further moves and its release are ignored until the next tap starts a fresh aim. A finger that
/// lifts or comes down while the scene is paused ends its aim the same way, throwing nothing: resume
/// finds no aim armed (a finger held still through the pause aims on).
class JoystickControl : public AbstractJoystickControl {
public:
    void Awake() override;

    glm::vec3 Direction() const override { return _direction; }
    glm::vec3 ArrowVector() const override { return _arrowVector; }
    float DistanceFactor() const override { return Distance() / _maxDistance; }
    bool HasMoved() const override;
    float Distance() const override;
    void SetArrowDirectionFactor(const glm::vec3& arrow) override { _arrowVector = arrow; }
    void Release() override;
    void SetMaxDistance(float maxDistance) { _maxDistance = maxDistance; }

    AbstractInputController* _inputController = nullptr;
    float _maxDistance = 1.25f;
    float _minDistance = 0.1f;

private:
    void OnTap(glm::vec3 position);
    void OnMove(glm::vec3 position);
    void OnRelease(glm::vec3 position);
    void OnLevelStart(int levelIndex);
    void OnPausedFrame();
    void Clear();
    void CalculateTapPosition();
    bool IsGameStarted() const;

    GameManager* _gameManager = nullptr;
    bool _isDragging = false;
    /// The press that closed the menu and started play: the menu's, not an aim, until it lifts.
    bool _ignoringStartPress = false;
    engine::Transform* _cameraTransform = nullptr;
    glm::vec3 _arrowVector{0.0f};
    glm::vec3 _direction{0.0f};
    glm::vec3 _basePosition{0.0f};
    glm::vec3 _currentPosition{0.0f};
};
