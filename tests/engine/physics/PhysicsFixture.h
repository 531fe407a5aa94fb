/*
 * Shared scaffolding for the physics tests: a scene that builds named objects with a collider and,
 * if asked, a body, and a component that turns callbacks into strings to compare. The builders
 * return references to components that belong to the scene, so these are valid only while the
 * scene and their object exist.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/SceneHarness.h"

namespace physics_test {

// None adds no Rigidbody, which leaves a static collider or one that a parent's body can take
// over.
enum class Body { None, Free, Kinematic };

/// Records the physics callbacks its object receives, as "enter:other" and the like.
struct ContactLog final : engine::Component {
    void OnCollisionEnter(const engine::Collision& c) override {
        // The name is copied as text, so the record can still be read after the other object is
        // destroyed.
        events.push_back("enter:" + c.collider->gameObject().name());
        collisions.push_back(c);
    }
    void OnCollisionExit(const engine::Collision& c) override {
        events.push_back("exit:" + c.collider->gameObject().name());
    }
    void OnTriggerEnter(const engine::TriggerContact& c) override {
        events.push_back("trigger-enter:" + c.collider->gameObject().name());
    }
    void OnTriggerExit(const engine::TriggerContact& c) override {
        events.push_back("trigger-exit:" + c.collider->gameObject().name());
    }

    std::vector<std::string> events;
    // Holds enter contacts only. The colliders and bodies they point to must still exist when a
    // test looks at them.
    std::vector<engine::Collision> collisions;
};

/// A headless scene at the default fixed step (0.02 s), stepped one fixed step per frame.
class PhysicsScene : public testing_support::SceneHarness {
public:
    PhysicsScene() : SceneHarness(0.02f) {}

    engine::PhysicsWorld& world() { return scene().System<engine::PhysicsWorld>(); }

    engine::GameObject& Object(const std::string& name, const engine::Vector3& position, Body body) {
        engine::GameObject& object = scene().CreateObject(name);
        // Placed before the Rigidbody is added, so the body starts at this position and not at the
        // origin.
        object.transform().SetPosition(position);
        if (body != Body::None)
            object.AddComponent<engine::Rigidbody>().SetIsKinematic(body == Body::Kinematic);
        return object;
    }
    engine::SphereCollider& Sphere(const std::string& name, const engine::Vector3& position, float radius,
                                   Body body = Body::None) {
        auto& sphere = Object(name, position, body).AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
    engine::BoxCollider& Box(const std::string& name, const engine::Vector3& position,
                             const engine::Vector3& size, Body body = Body::None) {
        auto& box = Object(name, position, body).AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    static engine::Rigidbody& BodyOf(engine::Component& c) {
        // Looks on the collider's own object and dereferences the result unchecked, so use it only
        // for objects made Free or Kinematic, not for children of a body.
        return *c.gameObject().GetComponent<engine::Rigidbody>();
    }
};

}  // namespace physics_test
