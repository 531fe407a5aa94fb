#include "game/bot/BotJoystickController.h"

#include <glm/geometric.hpp>

glm::vec3 BotJoystickController::Direction() const {
    const float length = glm::length(_arrowVector);
    return length < 1e-5f ? glm::vec3(0.0f) : _arrowVector / length;
}

float BotJoystickController::Distance() const {
    return glm::length(_arrowVector);
}
