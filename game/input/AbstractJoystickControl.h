#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

/// The joystick both sides throw with: an anchor and a drag vector, fed by the pointer (the
/// player) or by code (the bot).
///
/// The release contract, which the throw is built on: MouseReleaseEvent is raised while the drag
/// still holds its final state, so a listener reads the release's drag through ArrowVector(),
/// Direction(), DistanceFactor() and HasMoved() from inside its handler (PlayerController throws
/// with it). After the event returns the player's joystick clears the drag; the bot's keeps it. An
/// aim ended without a throw (a finger lifted while paused) is cleared before the event, so its
/// listeners see no drag. The events' point is the pointer's position in camera space for the
/// player's joystick and zero from code; no listener in the game reads it.
class AbstractJoystickControl : public engine::Component {
public:
    /// A drag began.
    engine::Event<glm::vec3> MouseTapEvent;
    /// The drag moved; the new drag is already in place.
    engine::Event<glm::vec3> MouseMoveEvent;
    /// The drag ended; see the release contract above.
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
    /// Overwrites the drag vector from code, in each joystick's own unit: the player's takes arrow
    /// as the drag itself and keeps its Direction() (the last move's), the bot's takes it as a share
    /// of its full length (the drag becomes arrow × its _maxDistance) and points along it.
    virtual void SetArrowDirectionFactor(const glm::vec3& arrow) = 0;
    /// Ends the drag from code, raising MouseReleaseEvent with the drag as it stands.
    virtual void Release() = 0;

protected:
    void DispatchMouseTapEvent(const glm::vec3& position) { MouseTapEvent.Raise(position); }
    void DispatchMouseMoveEvent(const glm::vec3& position) { MouseMoveEvent.Raise(position); }
    void DispatchMouseReleaseEvent(const glm::vec3& position) { MouseReleaseEvent.Raise(position); }
};
