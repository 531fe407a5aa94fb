#include "game/ball/ControlForceIndicator.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/GameManager.h"
#include "game/input/AbstractJoystickControl.h"

void ControlForceIndicator::Awake() {
    _size = _arrowRenderer->size();
    _minimalLength = _size.y;
    _gameManager = GameManager::Instance();
    _joystickControl->MouseTapEvent.Subscribe(*this, [this](glm::vec3) { Show(true); });
    _joystickControl->MouseReleaseEvent.Subscribe(*this, [this](glm::vec3) { Show(false); });
    _gameManager->LevelRestartEvent.Subscribe(*this, [this](int) { Show(false); });
}

void ControlForceIndicator::Show(bool isShown) {
    _arrowRenderer->SetEnabled(isShown);
}

void ControlForceIndicator::Update() {
    if (!_joystickControl->HasMoved()) return;
    // Aims lie in the play plane: turning about its normal carries up onto the aim, never
    // flipping the sprite away from the camera as a half turn about another axis would.
    const glm::vec3 direction = _joystickControl->Direction();
    const float degrees = glm::degrees(std::atan2(-direction.x, direction.y));
    _viewTransform->SetRotation(engine::Rotation::AngleAxis(degrees, {0.0f, 0.0f, 1.0f}));
    _extraLength = _joystickControl->Distance();
    _size.y = _extraLength + _minimalLength;
    _arrowRenderer->SetSize(_size);
}
