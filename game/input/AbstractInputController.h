#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

/// The pointer layer: tap, move and release of the primary pointer, in camera space.
class AbstractInputController : public engine::Component {
public:
    engine::Event<glm::vec3> MouseTapEvent;
    engine::Event<glm::vec3> MouseMoveEvent;
    engine::Event<glm::vec3> MouseReleaseEvent;
    bool IsInputEnabled = true;

    virtual void Reset() {}

protected:
    void OnTap(const glm::vec3& position) { MouseTapEvent.Raise(position); }
    void OnMove(const glm::vec3& position) { MouseMoveEvent.Raise(position); }
    void OnRelease(const glm::vec3& position) { MouseReleaseEvent.Raise(position); }
};
