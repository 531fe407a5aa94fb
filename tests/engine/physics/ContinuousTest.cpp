#include <gtest/gtest.h>

#include <string>

#include "PhysicsFixture.h"

namespace {

using engine::CollisionDetection;
using engine::Vector3;
using physics_test::Body;
using physics_test::PhysicsScene;

/// A plate 0.2 thick across x = 0 (its near face at x = -0.1), and a free body a metre left of it,
/// weightless: at 60 units/s a discrete step lands it past the plate's middle.
struct PlateScene : PhysicsScene {
    PlateScene() {
        world().SetGravity({0, 0, 0});
        plate = &Box("plate", {0, 0, 0}, {0.2f, 20, 20});
    }
    engine::Rigidbody& Mover(const std::string& shape) {
        engine::GameObject& object = Object(shape, {-1.0f, 0, 0}, Body::Free);
        if (shape == "sphere") object.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        if (shape == "box") object.AddComponent<engine::BoxCollider>().SetSize({0.3f, 2, 0.3f});
        if (shape == "capsule") {
            auto& capsule = object.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(0.15f);
            capsule.SetHeight(2);
        }
        return *object.GetComponent<engine::Rigidbody>();
    }
    /// Right of the plate's near face, where the plate would have pushed it out of the far side.
    static bool Crossed(const engine::Rigidbody& body) { return body.position().x > -0.1f; }

    engine::BoxCollider* plate = nullptr;
};

struct CrossingCase {
    const char* shape;
    float speed;
};
void PrintTo(const CrossingCase& c, std::ostream* os) {
    *os << c.shape << " at " << c.speed << " units/s";
}

class PhysicsContinuousCrossing : public testing::TestWithParam<CrossingCase> {};

// Each shape's inner radius decides its sweep: a long box or capsule judged by its length would not sweep at
// all.
TEST_P(PhysicsContinuousCrossing, FastBodyStopsAtAPlateThatADiscreteOneCrosses) {
    for (const CollisionDetection mode : {CollisionDetection::Discrete, CollisionDetection::Continuous}) {
        PlateScene s;
        engine::Rigidbody& body = s.Mover(GetParam().shape);
        body.SetCollisionDetection(mode);
        body.SetVelocity({GetParam().speed, 0, 0});
        s.Run(0.5f);
        EXPECT_EQ(PlateScene::Crossed(body), mode == CollisionDetection::Discrete)
            << "continuous: " << (mode == CollisionDetection::Continuous) << ", x " << body.position().x;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsContinuousCrossing,
                         testing::Values(CrossingCase{"sphere", 60}, CrossingCase{"sphere", 300},
                                         CrossingCase{"box", 60}, CrossingCase{"capsule", 60}),
                         [](const testing::TestParamInfo<CrossingCase>& info) {
                             return std::string(info.param.shape) + "At" +
                                    std::to_string(int(info.param.speed));
                         });

TEST(PhysicsContinuous, SwitchesAtOnceAndSurvivesARebuiltShape) {
    PlateScene s;
    engine::Rigidbody& body = s.Mover("sphere");
    body.SetCollisionDetection(CollisionDetection::Continuous);
    s.Step();
    body.SetCollisionDetection(CollisionDetection::Discrete);  // on a body already in the world
    body.SetVelocity({60, 0, 0});
    s.Run(0.5f);
    EXPECT_TRUE(PlateScene::Crossed(body));

    PlateScene t;
    engine::Rigidbody& grown = t.Mover("sphere");
    grown.SetCollisionDetection(CollisionDetection::Continuous);
    t.Step();
    grown.gameObject().GetComponent<engine::SphereCollider>()->SetRadius(0.25f);  // the body is filed anew
    grown.SetVelocity({60, 0, 0});
    t.Run(0.5f);
    EXPECT_FALSE(PlateScene::Crossed(grown));
}

// Below its inner diameter per step a body moves exactly as a discrete one: bounces keep their strength.
TEST(PhysicsContinuous, StepsShorterThanTheInnerDiameterAreUntouched) {
    for (const float height : {2.0f, 2.13f, 2.27f, 2.41f}) {
        SCOPED_TRACE(height);
        Vector3 end[2];
        Vector3 velocity[2];
        for (const CollisionDetection mode : {CollisionDetection::Discrete, CollisionDetection::Continuous}) {
            PhysicsScene s;
            s.world().SetGravity({0, 0, 0});
            s.Box("ground", {0, -0.5f, 0}, {20, 1, 20}).SetMaterial({0.6f, 0.4f});
            auto& ball = s.Sphere("ball", {0, height, 0}, 0.2f, Body::Free);
            ball.SetMaterial({0.6f, 0.4f});
            engine::Rigidbody& body = s.BodyOf(ball);
            body.SetCollisionDetection(mode);
            body.SetVelocity({0, -19.5f, 0});  // 0.39 a step
            s.Run(0.5f);
            end[static_cast<int>(mode)] = body.position();
            velocity[static_cast<int>(mode)] = body.velocity();
        }
        EXPECT_EQ(end[0], end[1]);
        EXPECT_EQ(velocity[0], velocity[1]);
        EXPECT_GT(velocity[1].y, 0.35f * 19.5f);  // and it did bounce
    }
}

struct PassCase {
    const char* name;
    bool stops;
};
void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsContinuousFilter : public testing::TestWithParam<PassCase> {};

// The sweep answers to what the broadphase answers to: layers, ignored pairs, and no trigger stops a body.
TEST_P(PhysicsContinuousFilter, SweepStopsOnlyAtWhatTheBodyTouches) {
    const std::string name = GetParam().name;
    PlateScene s;
    engine::Rigidbody& body = s.Mover("sphere");
    auto& ball = *body.gameObject().GetComponent<engine::SphereCollider>();
    body.SetCollisionDetection(CollisionDetection::Continuous);
    if (name == "IgnoredPair") s.world().IgnoreCollision(ball, *s.plate);
    if (name == "LayerSwitchedOff") {
        s.world().SetLayerCollision(0, 5, false);
        ball.gameObject().SetLayer(5);
    }
    if (name == "Trigger") s.plate->SetIsTrigger(true);
    s.Step();
    body.SetVelocity({60, 0, 0});
    s.Step(25);
    if (GetParam().stops) {
        EXPECT_FALSE(PlateScene::Crossed(body)) << "x " << body.position().x;
    } else {  // not even held up for a step
        EXPECT_NEAR(body.position().x, -1.0f + 60 * 0.5f, 1e-3f);
        EXPECT_EQ(body.velocity(), Vector3(60, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, PhysicsContinuousFilter,
                         testing::Values(PassCase{"Touching", true}, PassCase{"IgnoredPair", false},
                                         PassCase{"LayerSwitchedOff", false}, PassCase{"Trigger", false}),
                         [](const testing::TestParamInfo<PassCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
