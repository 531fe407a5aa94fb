#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "toolkit/utils/FloatRange.h"

class GameManager;
class JoystickControl;

/// Runs the game's clock: slow motion while the player aims (from the joystick's tap to its
/// release), and otherwise a normal speed that rises with the level. A level's end or restart
/// brings the normal speed back, so the panels and their waits never run slowed.
class TimeScaleController : public engine::Component {
public:
    void Awake() override;

    /// Position in the normal range, 0 to 1; takes effect at the next return to normal speed.
    void SetDifficulty(float difficulty) { _difficulty = difficulty; }
    /// The level's own normal speed, or the range at the difficulty.
    float NormalTimeScale() const {
        return _levelNormalTimeScale.value_or(_normalTimeScaleRange.Lerp(_difficulty));
    }

    JoystickControl* _joystickControl = nullptr;
    /// From the first level (min) to the hardest (max).
    FloatRange _normalTimeScaleRange{1.0f, 1.0f};
    float _slowTimeScale = 0.2f;
    float _difficulty = 0.0f;
    /// A level's own normal speed, in place of the range; written at each level load.
    std::optional<float> _levelNormalTimeScale;

private:
    void OnSlow(glm::vec3);
    void OnNormal();

    GameManager* _gameManager = nullptr;
    /// The clock's scale when the scene started; kept for inspection.
    float _initialTimescale = 1.0f;
};
