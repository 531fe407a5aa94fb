/*
 * Direction and length are both computed from the stored arrow on each call, so they cannot
 * disagree.
 */
#include "game/bot/BotJoystickController.h"

#include <glm/geometric.hpp>

#include "engine/math/MathUtils.h"

glm::vec3 BotJoystickController::Direction() const {
    return engine::Mathf::Normalized(_arrowVector);
}

float BotJoystickController::Distance() const {
    return glm::length(_arrowVector);
}
