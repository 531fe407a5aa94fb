#pragma once

#include "game/input/AbstractJoystickControl.h"

/// The bot's joystick, fed by code: an arrow set as a share of the full length, and tap, move and
/// release raised on demand. Every release counts as a drag beyond the dead zone.
class BotJoystickController : public AbstractJoystickControl {
public:
    glm::vec3 Direction() const override;
    glm::vec3 ArrowVector() const override { return _arrowVector; }
    float DistanceFactor() const override { return Distance() / _maxDistance; }
    bool HasMoved() const override { return true; }
    float Distance() const override;
    /// arrow is a share of the full length: the arrow becomes arrow × the maximum distance.
    void SetArrowDirectionFactor(const glm::vec3& arrow) override { _arrowVector = arrow * _maxDistance; }
    /// The arrow stays as it was.
    void Release() override { DispatchMouseReleaseEvent(glm::vec3(0.0f)); }
    void Tap() { DispatchMouseTapEvent(glm::vec3(0.0f)); }
    void Move() { DispatchMouseMoveEvent(glm::vec3(0.0f)); }
    /// An arrow already set keeps its length.
    void SetMaxDistance(float maxDistance) { _maxDistance = maxDistance; }

    float _maxDistance = 5.0f;

private:
    glm::vec3 _arrowVector{0.0f};
};
