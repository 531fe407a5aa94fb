/*
 * Maps a factor to one uniform scale: a range of 1 to 2 at 0.5 gives 1.5.
 */
#include "game/ball/BasketScaler.h"

#include "engine/core/Transform.h"

void BasketScaler::SetScaleLerpFactor(float factor) {
    _scaleFactor = factor;
    transform().SetLocalScale(glm::vec3(_scaleRange.Lerp(_scaleFactor)));
}
