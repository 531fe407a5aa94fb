/*
 * Runs a thrower's cycle: a tap brings the character to its ball and attaches it, and a release
 * after a real drag throws it. _isBallWithPlayer ties the two together, set when the ball is taken
 * and cleared just before the throw, so one ball cannot be thrown twice. Being struck by a ball
 * goes through the same release path, by way of the joystick. The target of a move is kept inside
 * the allowed area and clear of the other character.
 */
#include "game/player/PlayerController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallController.h"
#include "game/ball/BallPlaceholderController.h"
#include "game/common/Tags.h"
#include "game/input/AbstractJoystickControl.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/player/PlayerScoreManager.h"
#include "game/player/TeleportVisualFeedback.h"

void PlayerController::Awake() {
    // Reset returns the character here, so this has to be its starting place.
    _initialPosition = transform().position();
    _initialZPosition = _initialPosition.z;
    _isBallWithPlayer = true;
    _joystickControl->MouseTapEvent.Subscribe(this, &PlayerController::OnTap);
    _joystickControl->MouseReleaseEvent.Subscribe(this, &PlayerController::OnRelease);
}

void PlayerController::OnTap(glm::vec3) {
    engine::Transform& bodyNode = _body->transform();
    // Puts a body that has left the play plane back at its starting depth before the distance to
    // the ball is measured.
    if (const glm::vec3 p = bodyNode.position(); std::abs(p.z) > kPlaneTolerance)
        bodyNode.SetPosition({p.x, p.y, _initialZPosition});
    // A tap during a running teleport changes nothing, since that teleport already ends with the
    // ball in hand.
    if (_teleportVisualFeedback->IsTeleporting()) return;

    if (glm::distance(_ballController->transform().position(), transform().position()) < kReachDistance) {
        // The move comes before the ball is attached, because its target is worked out from the
        // ball's own position.
        MoveToBallPosition();
        AddBallAsChild();
        return;
    }
    _teleportVisualFeedback->Teleport(
        *_toDisable, [this] { return BallMeetingPosition(); },
        [this] {
            MoveToBallPosition();
            AddBallAsChild();
        });
}

void PlayerController::OnRelease(glm::vec3) {
    // Reads the drag during the event, so the joystick must clear its arrow only afterwards. A
    // release sent with the arrow already cleared throws nothing.
    if (!_joystickControl->HasMoved() || !_isBallWithPlayer) return;
    _isBallWithPlayer = false;
    ThrowBall();
}

glm::vec3 PlayerController::BallMeetingPosition() const {
    // Subtracts the placeholder's offset so that the held ball appears where the real one was: a
    // ball at (2, 1, 0) and an offset of (0, 0.5, 0) put the character at (2, 0.5, 0).
    const glm::vec3 meeting = _ballController->transform().position() -
                              _ballPlaceholderController->GetPlaceholder().localPosition();
    return ClearOfTheOther(InsideLandingArea(meeting));
}

glm::vec3 PlayerController::InsideLandingArea(const glm::vec3& spot) const {
    // A ball may leave the arena in the very step before a tap; its thrower never follows it out.
    if (_landingArea) return _landingArea->ClosestPoint(spot);
    return _ballController->_arena ? _ballController->_arena->ClosestPoint(spot) : spot;
}

glm::vec3 PlayerController::ClearOfTheOther(const glm::vec3& spot) const {
    if (!_keepClearOf) return spot;
    const glm::vec3 other = _keepClearOf->position();
    // Being far enough apart on one axis is enough, since the two bodies then cannot overlap.
    if (std::abs(spot.x - other.x) >= _clearance.x || std::abs(spot.y - other.y) >= _clearance.y) return spot;
    // Beside the other on the ball's side; where the area ends there, on its far side.
    const float side = spot.x < other.x ? -1.0f : 1.0f;
    // With a clearance of 1 and the other at x = 0, a spot at 0.3 tries 1 first. If the area ends
    // at 0.5, that try is pulled back too close, and -1 is tried next. Equal x counts as the right
    // side.
    for (const float s : {side, -side}) {
        const glm::vec3 beside = InsideLandingArea({other.x + s * _clearance.x, spot.y, spot.z});
        if (std::abs(beside.x - other.x) >= _clearance.x - kClearanceSlack) return beside;
    }
    return spot;  // an area narrower than two bodies has no room beside
}

void PlayerController::MoveToBallPosition() {
    _body->transform().SetPosition(BallMeetingPosition());
}

void PlayerController::AddBallAsChild() {
    // The character carries on with the ball's momentum.
    _body->SetVelocity(_ballController->Velocity());
    _ballController->TakeBall(transform());
    _ballPlaceholderController->GetPlaceholder().gameObject().SetActive(true);
    _ballPlaceholderController->EnableCurrentPlaceholder();
    _isBallWithPlayer = true;
}

void PlayerController::ThrowBall() {
    const glm::vec3 arrow = _joystickControl->ArrowVector();
    _ballPlaceholderController->GetPlaceholder().gameObject().SetActive(false);
    _ballController->transform().SetPosition(transform().position());
    // Old motion is wiped so that the recoil depends on the drag alone; the impulse pushes the
    // character against the throw.
    _body->SetVelocity(glm::vec3(0.0f));
    _body->AddForce(-kRecoilFactor * arrow, engine::ForceMode::Impulse);
    _ballController->transform().SetParent(nullptr, true);
    _ballController->Enable(true);
    // In the play plane: the drag's z never reaches the ball.
    _ballController->ThrowBall({arrow.x * _velocityModifier, arrow.y * _velocityModifier, 0.0f});
    _ballPlaceholderController->ThrowBall();
}

void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider->gameObject().CompareTag(Tags::Ball)) return;
    // Release raises the event that OnRelease listens to, so the arrow must be replaced first: a
    // ball in hand then leaves along kDropArrow and not along the player's aim.
    _joystickControl->SetArrowDirectionFactor(kDropArrow);
    _joystickControl->Release();
    OpponentBallHitEvent.Raise();
}

void PlayerController::Reset() {
    _isBallWithPlayer = true;
    transform().SetPosition(_initialPosition);
    _ballController->Reset();
    _ballPlaceholderController->Reset();
    _playerScoreManager->Reset();
    _playerDemolishScoreManager->Reset();
    // Without this the character would carry its last speed and spin away from the starting place.
    _body->SetVelocity(glm::vec3(0.0f));
    _body->SetAngularVelocity(glm::vec3(0.0f));
}
