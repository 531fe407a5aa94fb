#pragma once

#include "game/input/AbstractInputController.h"

/// Reads the primary pointer every frame and raises one event: tap, else move while held, else
/// release; a press and a lift in the same frame raise the tap and then its release. Points are in the
/// screen's own frame, not the world's: pixels from the screen's centre over its shorter side, times
/// _unitsPerShortSide. So a drag of a given share of the screen means the same on a phone, a tablet or a
/// desktop window, whatever the camera does.
class MouseInputController : public AbstractInputController {
public:
    void Update() override;
    void Reset() override;

    /// A pixel position (origin bottom-left) in the pointer's units; z is 0.
    glm::vec3 ConvertMousePositionToCameraSpace(const glm::vec3& mousePositionInScreenSpace) const;
    glm::vec3 GetMouseWorldPosition() const;
    void ForcedRelease() { OnRelease(GetMouseWorldPosition()); }
    /// Screen pixels per pointer unit at the current screen size.
    float PixelsPerUnit() const;

    /// How many pointer units the screen's shorter side spans.
    float _unitsPerShortSide = 1.0f;
};
