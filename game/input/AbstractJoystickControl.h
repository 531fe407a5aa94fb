#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

/// The joystick both sides throw with: an anchor and a drag vector, fed by the pointer (the
/// player) or by code (the bot).
class AbstractJoystickControl : public engine::Component {
public:
    engine::Event<glm::vec3> MouseTapEvent;
    engine::Event<glm::vec3> MouseMoveEvent;
    engine::Event<glm::vec3> MouseReleaseEvent;

    /// Unit aim direction, zero without a drag.
    virtual glm::vec3 Direction() const = 0;
    /// The drag vector itself.
    virtual glm::vec3 ArrowVector() const = 0;
    /// Distance over the longest drag, not clamped.
    virtual float DistanceFactor() const = 0;
    /// The drag has left the dead zone.
    virtual bool HasMoved() const = 0;
    virtual float Distance() const = 0;
    /// Overwrites the drag vector from code, unscaled; the direction stays.
    virtual void SetArrowDirectionFactor(const glm::vec3& arrow) = 0;
    /// Ends the drag from code.
    virtual void Release() = 0;

protected:
    void DispatchMouseTapEvent(const glm::vec3& position) { MouseTapEvent.Raise(position); }
    void DispatchMouseMoveEvent(const glm::vec3& position) { MouseMoveEvent.Raise(position); }
    void DispatchMouseReleaseEvent(const glm::vec3& position) { MouseReleaseEvent.Raise(position); }
};
