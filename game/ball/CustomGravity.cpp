/*
 * Awake finds the object's own Rigidbody, which every physics step then pushes by force.
 */
#include "game/ball/CustomGravity.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void CustomGravity::Awake() {
    _body = gameObject().GetComponent<engine::Rigidbody>();
}

void CustomGravity::FixedUpdate() {
    _body->AddForce(force, forceMode);
}
