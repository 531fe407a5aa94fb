#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallController.h"
#include "game/player/CharacterFixture.h"

namespace {

using character_test::CharacterScene;
using glm::vec3;

/// The player's thrower in the arena: the fixture's ground and the game's side walls, a metre thick.
struct ArenaScene : CharacterScene {
    ArenaScene() {
        const float w = tuning::kArenaHalfWidth, h = tuning::kArenaHeight;
        for (const float side : {-1.0f, 1.0f}) {
            engine::GameObject& wall = scene().CreateObject(side < 0 ? "Left Wall" : "Right Wall");
            wall.SetLayer(Layers::Wall);
            wall.transform().SetPosition({side * (w + 0.5f), h / 2, 0});
            wall.AddComponent<engine::BoxCollider>().SetSize({1, h, 8});
        }
    }
    /// Takes the ball (it waits within reach) and throws it at `velocity` through the joystick.
    void Throw(const vec3& velocity) {
        joystick->Tap();
        joystick->Drag(velocity / throwtuning::kVelocityModifier);
        joystick->Release();
    }
    bool InArena() { return rig.ball->_arena->Contains(ball().position()); }
    bool BallShown() { return ball().gameObject().activeSelf(); }
    static vec3 Spot() { return tuning::kPlayerSpot + vec3(0, throwtuning::kBallRadius, 0); }
};

struct FastThrowCase {
    const char* name;
    vec3 velocity;
};
void PrintTo(const FastThrowCase& c, std::ostream* os) {
    *os << c.name;
}

class ArenaFastThrow : public testing::TestWithParam<FastThrowCase> {};

// The ball's sweep stops it at the ground or the wall: it never needs the bound to come back.
TEST_P(ArenaFastThrow, NeverLeavesTheArenaAndIsNeverPutBack) {
    ArenaScene s;
    s.Throw(GetParam().velocity);
    ASSERT_NEAR(glm::length(s.rig.ball->Velocity()), glm::length(GetParam().velocity), 1e-3f);
    for (int i = 0; i < 100; ++i) {
        s.Step();
        ASSERT_TRUE(s.InArena()) << "step " << i << " at " << s.ball().position().x << ", "
                                 << s.ball().position().y;
        ASSERT_TRUE(s.BallShown()) << "step " << i;
    }
    EXPECT_EQ(s.log().Count("left the arena"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Throws, ArenaFastThrow,
                         testing::Values(FastThrowCase{"StraightDownAt60", {0, -60, 0}},
                                         FastThrowCase{"AtTheNearWallAt60", {-60, 0, 0}},
                                         FastThrowCase{"AtTheFarWallAt60", {60, 0, 0}},
                                         FastThrowCase{"StraightDownAt88", {0, -88, 0}},
                                         FastThrowCase{"AtTheFarWallAt88", {88, -10, 0}}),
                         [](const testing::TestParamInfo<FastThrowCase>& info) {
                             return std::string(info.param.name);
                         });

// Without its sweep a ball at 60 m/s goes through the ground; the bound brings it back, and the next
// tap fetches it inside the arena.
TEST(ArenaBound, BallThroughTheGroundIsBackAtItsSpotAndATapFetchesIt) {
    ArenaScene s;
    s.rig.ball->Body()->SetCollisionDetection(engine::CollisionDetection::Discrete);
    s.Throw({0, -60, 0});
    s.Step(3);
    EXPECT_FALSE(s.BallShown());
    EXPECT_EQ(s.ball().position(), ArenaScene::Spot());
    EXPECT_EQ(s.log().Count("Player Ball left the arena"), 1u);
    s.joystick->Tap();
    s.Run(0.5f);
    EXPECT_TRUE(s.Holding());
    EXPECT_TRUE(s.rig.ball->_arena->Contains(s.character().position()));
}

struct FoundCase {
    const char* name;
    vec3 position;
    bool putBack;
};
void PrintTo(const FoundCase& c, std::ostream* os) {
    *os << c.name;
}

class ArenaFound : public testing::TestWithParam<FoundCase> {};

// A ball sunk into the ground or a side wall comes back out by itself; one past their middle is lost.
TEST_P(ArenaFound, OnlyABallPastTheMiddleOfTheGroundOrAWallIsPutBackAsIfReset) {
    const FoundCase& c = GetParam();
    ArenaScene s;
    s.Weightless();
    s.Throw({3, 3, 0});
    s.Step();
    s.rig.ball->StopMovement();
    s.ball().SetPosition(c.position);
    s.Step();
    EXPECT_EQ(s.BallShown(), !c.putBack);
    EXPECT_EQ(s.log().Count("Player Ball left the arena"), c.putBack ? 1u : 0u);
    if (c.putBack) {
        EXPECT_EQ(s.ball().position(), ArenaScene::Spot());
        EXPECT_EQ(s.rig.ball->Velocity(), vec3(0.0f));
    } else {
        EXPECT_NEAR(s.ball().position().z, 0.0f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, ArenaFound,
                         testing::Values(FoundCase{"PastTheLeftWallsMiddle", {-6.15f, 2, 0}, true},
                                         FoundCase{"PastTheRightWallsMiddle", {6.15f, 2, 0}, true},
                                         FoundCase{"PastTheGroundsMiddle", {1, -0.55f, 0}, true},
                                         FoundCase{"HighOverTheWalls", {1, 60.55f, 0}, true},
                                         FoundCase{"DeepInTheRightWall", {6.05f, 2, 0}, false},
                                         FoundCase{"SunkIntoTheGround", {1, -0.45f, 0}, false},
                                         FoundCase{"JustOverTheWalls", {1, 60.45f, 0}, false},
                                         FoundCase{"DriftedOutOfThePlane", {1, 2, 0.3f}, false}),
                         [](const testing::TestParamInfo<FoundCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
