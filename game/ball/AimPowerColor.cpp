/*
 * Late in each frame, mixes the weak and strong colours by the joystick's clamped distance factor,
 * so 0.5 tints an enabled arrow halfway.
 */
#include "game/ball/AimPowerColor.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/render/SpriteRenderer.h"
#include "game/input/AbstractJoystickControl.h"

void AimPowerColor::LateUpdate() {
    if (!_arrowRenderer->enabled()) return;
    const float power = std::clamp(_joystickControl->DistanceFactor(), 0.0f, 1.0f);
    const glm::vec4 color = glm::mix(_weakColor.ToVector4(), _strongColor.ToVector4(), power);
    _arrowRenderer->SetColor(engine::Color(color));
}
