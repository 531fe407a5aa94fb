#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class SpriteRenderer;
}
class AbstractJoystickControl;

/// Colours the aim arrow by the drag's power: from _weakColor at no drag to _strongColor at a full
/// one, so the force reads at a glance as well as the length.
class AimPowerColor : public engine::Component {
public:
    void LateUpdate() override;

    AbstractJoystickControl* _joystickControl = nullptr;
    engine::SpriteRenderer* _arrowRenderer = nullptr;
    engine::Color _weakColor{1.0f, 0.9f, 0.45f, 1.0f};
    engine::Color _strongColor{1.0f, 0.3f, 0.15f, 1.0f};
};
