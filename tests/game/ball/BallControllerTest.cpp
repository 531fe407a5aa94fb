/*
 * Checks how a thrown ball reacts to what it touches: the blast that knocks bricks loose, the
 * sparks, the slowing after a blast, and its state when taken, reset or adrift. BallScene wires a
 * ball by hand and records each blast's brick count and each spark object built. Some tests let
 * physics bring about the contact; others call Contact, which feeds velocities straight to the
 * controller so that the speeds are exact. CustomGravity is tested apart at the end, on a body of
 * its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "app/scene/Brick.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSettingsBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/ball/BallController.h"
#include "game/ball/BallHitParticleCreator.h"
#include "game/ball/BallSizeController.h"
#include "game/ball/CustomGravity.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::Scene;
using glm::vec3;

/// A ball of radius 0.2 in a world without gravity, a spark maker that counts the bursts it builds, and
/// bricks of the game's own template (world radius 0.125) wherever a test puts them.
struct BallScene {
    // The controllers' fields are set by hand inside the builder, and the blast subscription
    // follows once the ball exists. Zero gravity keeps a thrown ball on a straight line at its own
    // speed, which the expected numbers rely on.
    BallScene() {
        h.scene().System<engine::PhysicsWorld>().SetGravity({0, 0, 0});
        h.scene().Instantiate([this](Scene& s) -> GameObject& {
            GameObject& object = s.CreateObject("Ball");
            object.SetTag(Tags::Ball);
            object.SetLayer(Layers::Ball);
            body = &object.AddComponent<engine::Rigidbody>();
            collider = &object.AddComponent<engine::SphereCollider>();
            collider->SetRadius(0.2f);
            GameObject& view = s.CreateObject("View", &object.transform());
            size = &object.AddComponent<BallSizeController>();
            size->_ballView = &view;
            size->_collider = collider;
            ball = &object.AddComponent<BallController>();
            ball->_body = body;
            ball->_ballSizeController = size;
            // Reach per unit of impact speed, read at the upgrade factor: 0.1 at 1 and 0.2 at 2.
            ball->_affectRadiusFactor = engine::AnimationCurve::Linear(1.0f, 0.1f, 2.0f, 0.2f);
            ball->_forceFactor = engine::AnimationCurve::Constant(0.0f, 2.0f, kKick);

            GameObject& sparkMaker = s.CreateObject("Sparks");
            sparkMaker.AddComponent<BallHitParticleCreator>()._particleTemplate =
                [this](Scene& t) -> GameObject& {
                // Counts objects built, not bursts played: a replayed burst leaves it unchanged.
                ++sparks;
                GameObject& burst = t.CreateObject("Spark");
                burst.AddComponent<engine::ParticleSystem>().settings =
                    engine::ParticleSettingsBuilder()
                        .Burst(0.5f, kSparkCount)
                        .PlayOnAwake()
                        .InWorld()
                        .Emitter(engine::ParticleSystem::Shape::Sphere, 0.0f)
                        .Lifetime(0.1f, 0.1f)
                        .Speed(0.0f, 0.0f)
                        .Build();
                return burst;
            };
            return object;
        });
        ball->HitBrickWallEvent.Subscribe([this](int count) { blasts.push_back(count); });
    }

    /// As its character throws it: placed, shown, then given its velocity.
    void Throw(const vec3& from, const vec3& velocity) {
        ball->transform().SetPosition(from);
        ball->Enable(true);
        ball->ThrowBall(velocity);
    }
    GameObject& Brick(const vec3& position) {
        GameObject& brick = h.scene().Instantiate(BuildBrick);
        brick.transform().SetLocalScale(vec3(0.5f));
        brick.transform().SetPosition(position);
        return brick;
    }
    /// Bricks along +x from x = 0.5, 0.25 apart.
    std::vector<GameObject*> Row(int count) {
        std::vector<GameObject*> row;
        // Neighbours stand two radii apart, so they just touch; a row of four ends at x = 1.25.
        for (int i = 0; i < count; ++i) row.push_back(&Brick({0.5f + 0.25f * static_cast<float>(i), 0, 0}));
        return row;
    }
    /// A contact with a brick as the physics step reports it, after the frame's velocity snapshot:
    /// thrown at `before`, leaving the wall at `after`.
    void Contact(const vec3& before, const vec3& after, const GameObject& with) {
        ball->SetVelocity(before);
        // Takes the snapshot of `before`. The velocity is replaced afterwards, so the handler
        // finds the impact speed in the snapshot and the rebound in the body; with these lines
        // swapped, both would be the same.
        ball->LateUpdate();
        ball->SetVelocity(after);
        engine::Collision collision;
        collision.collider = with.GetComponent<engine::Collider>();
        // Called directly, with no physics step, so the ball stays where it was thrown from and
        // its distances to the bricks are exact.
        ball->OnCollisionEnter(collision);
    }
    // A brick knocked loose leaves the Default layer, so the layer tells which still stand.
    static int Standing(const std::vector<GameObject*>& bricks) {
        int standing = 0;
        for (const GameObject* brick : bricks) standing += brick->layer() == Layers::Default;
        return standing;
    }

    static constexpr float kKick = 2.0f;
    static constexpr int kSparkCount = 4;
    testing_support::SceneHarness h;
    engine::Rigidbody* body = nullptr;
    engine::SphereCollider* collider = nullptr;
    BallSizeController* size = nullptr;
    BallController* ball = nullptr;
    int sparks = 0;
    std::vector<int> blasts;
};

TEST(Ball, OnlyAContactFasterThanTheBlastSpeedBlasts) {
    struct Case {
        float speed;
        bool blasts;
    };
    // The limit lies between 3.5 and 3.6. The ball meets the brick after 1 - 0.2 - 0.125 = 0.675
    // units, about 0.19 s at speed 3.5, well within the run.
    for (const Case c : {Case{3.5f, false}, Case{3.6f, true}}) {
        SCOPED_TRACE(c.speed);
        BallScene s;
        s.Brick({1, 0, 0});
        s.h.Step();
        s.Throw({0, 0, 0}, {c.speed, 0, 0});
        s.h.Run(0.5f);
        EXPECT_EQ(s.blasts.size(), c.blasts ? 1u : 0u);
        EXPECT_GE(s.sparks, 1);  // every contact sparks
    }
}

TEST(Ball, BlastIsCountedBeforeAnyBrickIsTouched) {
    BallScene s;
    const std::vector<GameObject*> row = s.Row(4);
    int standingAtEvent = -1;
    // Reads the layers from inside the event, which shows whether the blast counts its bricks
    // first and changes them afterwards. The -1 would remain if the event never came.
    s.ball->HitBrickWallEvent.Subscribe([&](int) { standingAtEvent = s.Standing(row); });
    s.Throw({0, 0, 0}, {10, 0, 0});
    s.Contact({10, 0, 0}, {-2, 0, 0}, *row[0]);
    EXPECT_EQ(standingAtEvent, 4);
    ASSERT_EQ(s.blasts, std::vector<int>{4});
    EXPECT_EQ(s.Standing(row), 0);
}

TEST(Ball, ReachIsTheCurveAtTheUpgradeTimesTheImpactSpeed) {
    struct Case {
        float upgrade;
        float speed;
        int hits;  // bricks within reach + hit radius (0.23) + brick radius (0.125) of the ball
    };
    // At upgrade 1 and speed 5 the reach is 0.5, and 0.5 + 0.23 + 0.125 = 0.855 takes in the
    // bricks at 0.5 and 0.75. Speed 10, or upgrade 2 at speed 5, gives 1.355 and takes in those up
    // to 1.25.
    for (const Case c : {Case{1, 5, 2}, Case{1, 10, 4}, Case{2, 5, 4}}) {
        SCOPED_TRACE(testing::Message() << c.upgrade << " " << c.speed);
        BallScene s;
        const std::vector<GameObject*> row = s.Row(10);
        s.ball->SetUpgradeFactor(c.upgrade);
        s.Throw({0, 0, 0}, {c.speed, 0, 0});
        s.Contact({c.speed, 0, 0}, {0, 0, 0}, *row[0]);
        EXPECT_EQ(s.blasts, std::vector<int>{c.hits});
        EXPECT_EQ(s.Standing(row), 10 - c.hits);
    }
}

TEST(Ball, BiggerBallSweepsWider) {
    BallScene s;
    // Bricks beside the path, 0.45 off it: out of reach of a 0.23 sphere, inside a 0.345 one.
    const std::vector<GameObject*> side = {&s.Brick({0.25f, 0.45f, 0}), &s.Brick({0.5f, 0.45f, 0})};
    const std::vector<GameObject*> row = s.Row(1);
    s.Throw({0, 0, 0}, {5, 0, 0});
    s.Contact({5, 0, 0}, {0, 0, 0}, *row[0]);
    // The near edge of each side brick is 0.45 - 0.125 = 0.325 off the path, between the two sweep
    // radii.
    EXPECT_EQ(s.Standing(side), 2);
    s.size->UpgradeSize(0.5f);
    s.size->UpgradeSize(0.5f);  // from the creation scale each time, not compounding
    // 0.2 × 1.5 = 0.3; compounding would give 0.45.
    EXPECT_FLOAT_EQ(s.size->GetSize(), 0.3f);
    s.Contact({5, 0, 0}, {0, 0, 0}, *row[0]);
    EXPECT_EQ(s.Standing(side), 0);
}

TEST(Ball, SweepThatTouchesNothingStillCountsZero) {
    BallScene s;
    GameObject& loose = s.Brick({5, 5, 0});
    loose.SetLayer(Layers::WallCube);
    s.Throw({0, 0, 0}, {10, 0, 0});
    // No brick is within reach of the ball at the origin, yet touching a loose one still sets off
    // a blast, reported as 0.
    s.Contact({10, 0, 0}, {0, 0, 0}, loose);
    EXPECT_EQ(s.blasts, std::vector<int>{0});
}

TEST(Ball, LooseBricksAreKickedSidewaysInThePlayPlane) {
    BallScene s;
    const std::vector<GameObject*> row = s.Row(4);
    s.Throw({0, 0, 0}, {10, 0, 0});
    s.Contact({10, 0, 0}, {0, 0, 0}, *row[0]);
    s.h.Step();
    float total = 0.0f;
    for (const GameObject* brick : row) {
        const vec3 v = brick->GetComponent<engine::Rigidbody>()->velocity();
        EXPECT_FALSE(brick->GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_EQ(v.z, 0.0f);
        EXPECT_LE(glm::length(v), BallScene::kKick + 1e-4f);
        // A single brick may get little or no kick, so the lower limit is put on the sum, while
        // the upper one holds for each brick.
        total += glm::length(v);
    }
    EXPECT_GT(total, 0.0f);
}

TEST(Ball, OnlyAFastRetreatFromABlastIsSlowed) {
    struct Case {
        vec3 after;
        vec3 expected;
    };
    // Leaving at 9 is left alone; leaving at 10 is cut to a fifth, and the spin with it, from 5 to
    // 1.
    for (const Case c : {Case{{-9, 0, 0}, {-9, 0, 0}}, Case{{-10, 0, 0}, {-2, 0, 0}}}) {
        BallScene s;
        const std::vector<GameObject*> row = s.Row(1);
        s.Throw({0, 0, 0}, {12, 0, 0});
        s.body->SetAngularVelocity({0, 0, 5});
        s.Contact({12, 0, 0}, c.after, *row[0]);
        EXPECT_EQ(s.ball->Velocity(), c.expected);
        EXPECT_FLOAT_EQ(s.body->angularVelocity().z, c.after == c.expected ? 5.0f : 1.0f);
    }
}

TEST(Ball, ContactsWithAnythingButBricksNeitherBlastNorSlow) {
    BallScene s;
    const std::vector<GameObject*> row = s.Row(2);
    GameObject& floor = s.h.scene().CreateObject("Floor");
    floor.AddComponent<engine::SphereCollider>();
    s.Throw({0, 0, 0}, {20, 0, 0});
    // Both speeds are above the limits for a blast and for slowing, so what the ball touched is
    // what makes the difference.
    s.Contact({20, 0, 0}, {-15, 0, 0}, floor);
    EXPECT_TRUE(s.blasts.empty());
    EXPECT_EQ(s.Standing(row), 2);
    EXPECT_EQ(s.ball->Velocity(), vec3(-15, 0, 0));
    EXPECT_EQ(s.sparks, 1);
}

TEST(Ball, BasketPassCountsOncePerFlight) {
    BallScene s;
    int passes = 0;
    s.ball->PassedThroughBasketEvent.Subscribe([&] { ++passes; });
    GameObject& hand = s.h.scene().CreateObject("Hand");
    s.ball->OnBallPassedThroughBasket();
    // A second pass in the same flight is ignored; TakeBall and Reset each make the next one count
    // again.
    s.ball->OnBallPassedThroughBasket();
    EXPECT_EQ(passes, 1);
    s.ball->TakeBall(hand.transform());
    s.ball->OnBallPassedThroughBasket();
    EXPECT_EQ(passes, 2);
    s.ball->Reset();
    s.ball->OnBallPassedThroughBasket();
    EXPECT_EQ(passes, 3);
}

TEST(Ball, TakenBallIsHiddenStoppedAndAttachedWhereItWas) {
    BallScene s;
    GameObject& hand = s.h.scene().CreateObject("Hand");
    hand.transform().SetPosition({1, 1, 0});
    s.Throw({2, 3, 0}, {4, 0, 0});
    s.h.Step();
    s.ball->TakeBall(hand.transform());
    EXPECT_FALSE(s.ball->gameObject().activeSelf());
    EXPECT_EQ(s.ball->transform().parent(), &hand.transform());
    // One step of 0.02 s at speed 4 moves the ball from 2 to 2.08. Attaching it to the hand at (1,
    // 1, 0) must not shift it.
    EXPECT_NEAR(s.ball->transform().position().x, 2.08f, 1e-4f);
    EXPECT_EQ(s.ball->Velocity(), vec3(0.0f));
    s.ball->Reset();  // back where it was created, still attached
    EXPECT_EQ(s.ball->transform().position(), vec3(0.0f));
    EXPECT_EQ(s.ball->transform().parent(), &hand.transform());
}

TEST(Ball, DriftOutOfThePlayPlaneIsPutBack) {
    struct Case {
        float z;
        float expected;
    };
    // The limit lies between 0.05 and 0.2 on either side of the plane; a ball past it goes to z =
    // 0 and keeps its x.
    for (const Case c : {Case{0.05f, 0.05f}, Case{0.2f, 0.0f}, Case{-0.2f, 0.0f}}) {
        BallScene s;
        s.Throw({1, 2, c.z}, {0, 0, 0});
        s.h.Step();
        EXPECT_FLOAT_EQ(s.ball->transform().position().z, c.expected);
        EXPECT_FLOAT_EQ(s.ball->transform().position().x, 1.0f);
    }
}

TEST(Ball, SparksReplayAFinishedBurstWhereTheBallTouchedInsteadOfBuildingAnother) {
    BallScene s;
    BallHitParticleCreator& creator = *BallHitParticleCreator::Instance();
    creator.CreateParticleAtPosition({1, 2, 0});
    creator.CreateParticleAtPosition({3, 2, 0});  // the first still plays
    EXPECT_EQ(s.sparks, 2);
    s.h.Run(1.0f);  // both bursts over, their particles gone

    creator.CreateParticleAtPosition({5, 1, 0});
    s.h.Step();
    EXPECT_EQ(s.sparks, 2);
    std::vector<vec3> emitted;
    for (const auto* burst : s.h.scene().FindObjectsOfType<engine::ParticleSystem>())
        for (const engine::Particle& p : burst->particles()) emitted.push_back(p.position);
    // Exactly four particles among all systems means that one burst replayed and the other stayed
    // silent. Zero emitter radius and zero speed leave each particle at the contact point, so an
    // exact comparison works.
    EXPECT_EQ(emitted, std::vector<vec3>(BallScene::kSparkCount, vec3(5, 1, 0)));
}

TEST(CustomGravity, PullsEveryStepAsTheModeSays) {
    struct Case {
        engine::ForceMode mode;
        float mass;
        float speedAfterOneSecond;
    };
    // Acceleration ignores mass: 2 × 1 s = 2. Force is divided by it: 2 / 4 = 0.5.
    for (const Case c :
         {Case{engine::ForceMode::Acceleration, 4.0f, 2.0f}, Case{engine::ForceMode::Force, 4.0f, 0.5f}}) {
        testing_support::SceneHarness h;
        h.scene().System<engine::PhysicsWorld>().SetGravity({0, 0, 0});
        GameObject& object = h.scene().CreateObject("Body");
        object.AddComponent<engine::Rigidbody>().SetMass(c.mass);
        object.AddComponent<engine::SphereCollider>();
        auto& gravity = object.AddComponent<CustomGravity>();
        gravity.force = {0, -2, 0};
        gravity.forceMode = c.mode;
        h.Run(1.0f);
        EXPECT_NEAR(gravity.Body()->velocity().y, -c.speedAfterOneSecond, 1e-3f);
    }
}

}  // namespace
