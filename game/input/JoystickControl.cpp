/*
 * Turns pointer events into an aim: a tap drops an anchor, moves stretch an arrow from that anchor
 * to the finger, and a release tells the listeners the drag is over. The handlers share
 * _isDragging, the arrow and the anchor, and each passes its event on only after its guards let it
 * through. Awake needs _inputController to be set already, while the game manager and the camera
 * may be missing.
 */
#include "game/input/JoystickControl.h"

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/input/AbstractInputController.h"

void JoystickControl::Awake() {
    _gameManager = GameManager::Instance();
    if (_gameManager) _gameManager->LevelStartEvent.Subscribe(this, &JoystickControl::OnLevelStart);
    if (engine::Camera* camera = engine::Camera::Main(scene())) _cameraTransform = &camera->transform();
    Clear();
    CalculateTapPosition();
    _inputController->MouseTapEvent.Subscribe(this, &JoystickControl::OnTap);
    _inputController->MouseMoveEvent.Subscribe(this, &JoystickControl::OnMove);
    _inputController->MouseReleaseEvent.Subscribe(this, &JoystickControl::OnRelease);
    scene().pausedFrame().Subscribe(this, &JoystickControl::OnPausedFrame);
}

// Without a game manager this is false, so taps, moves and pointer releases are all dropped.
bool JoystickControl::IsGameStarted() const {
    return _gameManager && _gameManager->IsGameStarted();
}

bool JoystickControl::HasMoved() const {
    // Compares squares to spare a square root: with _minDistance 0.1, a drag of 0.05 gives 0.0025,
    // below 0.01, and does not count as moved.
    return glm::dot(_arrowVector, _arrowVector) > _minDistance * _minDistance;
}

float JoystickControl::Distance() const {
    return glm::length(_arrowVector);
}

void JoystickControl::Clear() {
    _direction = glm::vec3(0.0f);
    _arrowVector = glm::vec3(0.0f);
}

void JoystickControl::CalculateTapPosition() {
    // Puts the anchor _maxDistance behind the finger along the arrow. Callers that want it right
    // under the finger call Clear() first and rely on a zero arrow normalizing to zero.
    _basePosition = _currentPosition - engine::Mathf::Normalized(_arrowVector) * _maxDistance;
}

void JoystickControl::OnLevelStart(int) {
    const engine::InputState& input = scene().input();
    _ignoringStartPress = input.pointerWentDown() || input.pointerHeld();
}

// Paused frames never reach the pointer layer, so the finger's lift would be lost: the aim ends here,
// released with its drag cleared so that its listeners stop slowing time and showing the arrow and
// nothing is thrown.
void JoystickControl::OnPausedFrame() {
    const engine::InputState& input = scene().input();
    if (!_isDragging || !(input.pointerWentDown() || input.pointerCameUp())) return;
    _isDragging = false;
    Clear();
    DispatchMouseReleaseEvent(_currentPosition);
    CalculateTapPosition();
}

void JoystickControl::OnTap(glm::vec3 position) {
    if (!IsGameStarted() || _ignoringStartPress) return;
    _isDragging = true;
    _currentPosition = position;
    Clear();
    CalculateTapPosition();
    DispatchMouseTapEvent(position);
}

void JoystickControl::OnMove(glm::vec3 position) {
    if (!IsGameStarted() || !_isDragging) return;
    _currentPosition = position;
    _arrowVector = {position.x - _basePosition.x, position.y - _basePosition.y, 0.0f};
    const float yaw = _cameraTransform ? _cameraTransform->eulerAngles().y : 0.0f;
    _direction = engine::Rotation::AngleAxis(yaw, {0, 0, 1}) * engine::Mathf::Normalized(_arrowVector);
    // Past the limit the anchor is pulled along: with a limit of 1.25, a finger 2.0 to the right
    // of the anchor moves it 0.75 to the right, so a turn back shortens the drag at once.
    if (glm::length(_arrowVector) > _maxDistance) CalculateTapPosition();
    DispatchMouseMoveEvent(position);
}

void JoystickControl::OnRelease(glm::vec3 position) {
    // Cleared before the guards: the ignored press never set _isDragging, so the return below
    // would leave the flag up and block every later tap.
    _ignoringStartPress = false;
    if (!IsGameStarted() || !_isDragging) return;
    _isDragging = false;
    DispatchMouseReleaseEvent(position);  // listeners still see the drag's final state
    _currentPosition = position;
    Clear();
    CalculateTapPosition();
}

// Ends the aim from code. Listeners are told before Clear(), so they still read an arrow set
// through SetArrowDirectionFactor just before this call.
void JoystickControl::Release() {
    _isDragging = false;
    DispatchMouseReleaseEvent(glm::vec3(0.0f));
    _currentPosition = glm::vec3(0.0f);
    Clear();
    CalculateTapPosition();
}
