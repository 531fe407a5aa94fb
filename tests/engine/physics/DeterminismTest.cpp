/*
 * Plays the same scene twice from scratch and demands identical results, both in the order of
 * contacts and in the final brick positions. The callbacks change layers and body types during the
 * run, so the order in which contacts are reported feeds back into the motion.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {

using engine::Vector3;
using physics_test::Body;
using physics_test::PhysicsScene;

struct Outcome {
    std::vector<Vector3> positions;
    std::vector<std::string> contacts;
};

// Balls into a wall of standing bricks that come loose when hit, as the game does it.
Outcome Play() {
    struct Loosener final : engine::Component {
        void OnCollisionEnter(const engine::Collision& c) override {
            // Recorded before the check below, so hits on the floor and on bricks already loose
            // count towards the compared order too.
            order->push_back(c.collider->gameObject().name());
            if (auto* body = c.rigidbody; body && body->isKinematic()) {
                body->gameObject().SetLayer(13);
                body->SetIsKinematic(false);
                body->AddForce({0, 0, 2}, engine::ForceMode::VelocityChange);
            }
        }
        // Must be set before the scene runs, as the callback uses it without a null check.
        std::vector<std::string>* order = nullptr;
    };
    PhysicsScene s;
    Outcome out;
    // Bricks and floor share layer 0, so standing bricks ignore one another and the floor until a
    // hit moves them to layer 13.
    s.world().SetLayerCollision(0, 0, false);
    s.Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<engine::Transform*> bricks;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 8; ++j) {
            auto& brick = s.Sphere("brick" + std::to_string(i) + "," + std::to_string(j),
                                   {0.5f * static_cast<float>(i), 0.25f + 0.5f * static_cast<float>(j), 0},
                                   0.25f, Body::Kinematic);
            bricks.push_back(&brick.transform());
        }
    for (int k = 0; k < 2; ++k) {
        auto& ball = s.Sphere("ball" + std::to_string(k), {1.0f + 3.0f * static_cast<float>(k), 1.5f, -3},
                              0.3f, Body::Free);
        ball.gameObject().SetLayer(12);
        ball.gameObject().AddComponent<Loosener>().order = &out.contacts;
        s.BodyOf(ball).SetVelocity({0.5f, 1, 12});
    }
    s.Run(3.0f);
    for (engine::Transform* t : bricks) out.positions.push_back(t->position());
    return out;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameResults) {
    const Outcome first = Play();
    const Outcome second = Play();
    // Two empty runs would also be equal, so this makes sure that something was hit.
    ASSERT_GT(first.contacts.size(), 2u);
    EXPECT_EQ(first.contacts, second.contacts);
    ASSERT_EQ(first.positions.size(), second.positions.size());
    int moved = 0;
    for (size_t i = 0; i < first.positions.size(); ++i) {
        EXPECT_EQ(first.positions[i], second.positions[i]) << "brick " << i;  // bit for bit
        // Bricks start at z = 0 exactly and untouched ones stay there, so any other value means a
        // brick was knocked loose.
        if (first.positions[i].z != 0) ++moved;
    }
    EXPECT_GT(moved, 0);
}

}  // namespace
