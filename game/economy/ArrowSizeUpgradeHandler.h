#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "game/economy/AbstractUpgradeHandler.h"

namespace engine {
class SpriteRenderer;
}
class BallController;
class JoystickControl;

/// The player's longer aim arrow: a longer joystick (so a longer drag throws harder) and a deeper,
/// harder blast. Applied when it first runs; reset when a level is won, lost or restarted.
class ArrowSizeUpgradeHandler : public AbstractUpgradeHandler {
public:
    void Start() override;

    /// Configured.
    JoystickControl* _joystickControl = nullptr;
    BallController* _ballController = nullptr;
    /// Optional: the aim arrow's display, which gets _newArrowSprite when the handler first runs.
    engine::SpriteRenderer* _arrowRenderer = nullptr;
    engine::Sprite _newArrowSprite;
    /// Upgrade value → the joystick's longest drag.
    engine::AnimationCurve _maxDistanceFactor;

protected:
    void ApplyUpgrade() override;
};
