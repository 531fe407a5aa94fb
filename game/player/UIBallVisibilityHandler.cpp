/*
 * Switches one icon on or off, growing it from nothing when it is switched on.
 */
#include "game/player/UIBallVisibilityHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void UIBallVisibilityHandler::Enable(bool isEnabled) {
    _ballTransform->gameObject().SetActive(isEnabled);
    // Zeroed before the early return, so both a pop and a hidden icon start from nothing.
    _ballTransform->SetLocalScale(glm::vec3(0.0f));
    if (!isEnabled) return;
    engine::Tweens::ScaleTo(*_ballTransform, 1.0f, kPopDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::UpdateType::Unscaled);
}
