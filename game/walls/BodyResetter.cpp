/*
 * Records where each child body stands on waking, and on request holds the bodies there until a
 * delayed call releases them. Reset only raises a flag and starts the timer; FixedUpdate does the
 * pinning while the flag is up. The three lists run in parallel: one index gives a body and its
 * recorded pose.
 */
#include "game/walls/BodyResetter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

void BodyResetter::Awake() {
    _bodies = gameObject().GetComponentsInChildren<engine::Rigidbody>();
    _localRotations.clear();
    _localPositions.clear();
    for (engine::Rigidbody* body : _bodies) {
        _localRotations.push_back(body->transform().localRotation());
        _localPositions.push_back(body->transform().localPosition());
    }
}

void BodyResetter::Reset() {
    _shouldReset = true;
    _reactivation.Kill();
    _reactivation = engine::Tweens::DelayedCall(
                        scene(), _resetDuration,
                        [this] {
                            // Clearing the flag keeps the next FixedUpdate from hiding the bodies
                            // again.
                            _shouldReset = false;
                            for (engine::Rigidbody* body : _bodies) body->gameObject().SetActive(true);
                        },
                        true)
                        .SetLink(gameObject());
}

void BodyResetter::FixedUpdate() {
    if (!_shouldReset) return;
    for (size_t i = 0; i < _bodies.size(); ++i) {
        engine::Rigidbody& body = *_bodies[i];
        body.gameObject().SetActive(false);
        body.SetVelocity({0, 0, 0});
        body.SetAngularVelocity({0, 0, 0});
        body.transform().SetLocalPosition(_localPositions[i]);
        body.transform().SetLocalRotation(_localRotations[i]);
    }
}
