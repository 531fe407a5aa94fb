#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ball/BallController.h"
#include "game/bot/BotJoystickController.h"
#include "game/common/Tags.h"
#include "game/player/CharacterFixture.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/player/PlayerScoreManager.h"
#include "game/player/TeleportVisualFeedback.h"

namespace {

using character_test::CharacterScene;
using engine::GameObject;
using glm::vec3;

bool Teleporting(CharacterScene& s) {
    return s.rig.player->_teleportVisualFeedback->IsTeleporting();
}

/// Takes the ball (it waits within reach at a level's start) and throws it.
void TapAndThrow(CharacterScene& s, const vec3& arrow) {
    s.joystick->Tap();
    s.joystick->Drag(arrow);
    s.joystick->Release();
}

/// A free ball of someone else's, flying at the character from its left.
engine::Rigidbody& IncomingBall(CharacterScene& s) {
    // The ball starts 2 units away at 8 units per second, so it covers the gap in about 0.25 s,
    // well inside the 0.5 s that the caller runs. The tag and layer mark it as a ball, although it
    // has no BallController and belongs to nobody.
    GameObject& ball = s.scene().CreateObject("Other Ball");
    ball.SetTag(Tags::Ball);
    ball.SetLayer(Layers::Ball);
    ball.transform().SetPosition(s.character().position() - vec3(2, 0, 0));
    auto& body = ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    body.SetVelocity({8, 0, 0});
    return body;
}

TEST(PlayerController, ThrowLaunchesTheBallAlongTheDragAndRecoils) {
    CharacterScene s;
    // With a modifier of 1 the launch velocity equals the drag vector, so the expected numbers can
    // be read straight from the drag.
    s.rig.player->_velocityModifier = 1.0f;
    TapAndThrow(s, {1, 0.5f, 0});
    const float mass = s.rig.player->_body->mass();
    // No step has run since the release, so the velocity is compared exactly, before gravity or
    // contacts can change it.
    EXPECT_EQ(s.rig.ball->Velocity(), vec3(1, 0.5f, 0));
    // Recoil is compared as momentum, which makes the numbers independent of the body's mass. It
    // is 1.1 times the throw, reversed: a drag of (1, 0.5) gives (-1.1, -0.55).
    const vec3 recoil = s.rig.player->_body->velocity() * mass;
    EXPECT_NEAR(recoil.x, -1.1f, 1e-5f);
    EXPECT_NEAR(recoil.y, -0.55f, 1e-5f);
    EXPECT_EQ(recoil.z, 0.0f);
    EXPECT_EQ(s.ball().parent(), nullptr);
    EXPECT_TRUE(s.ball().gameObject().activeSelf());
    EXPECT_EQ(s.ball().position(), s.character().position());
    EXPECT_FALSE(s.rig.player->IsBallWithPlayer());
}

// A drag 0.1 long is too short to count as a throw, so the release leaves the ball in hand, ready
// for another drag.
TEST(PlayerController, DragInsideTheDeadZoneThrowsNothing) {
    CharacterScene s;
    TapAndThrow(s, {0.1f, 0, 0});
    EXPECT_TRUE(s.Holding());
    EXPECT_TRUE(s.rig.player->IsBallWithPlayer());
}

TEST(PlayerController, NearBallIsTakenAtOnceAndAFarOneByTeleport) {
    struct Case {
        float distance;
        bool teleports;
    };
    // The two cases sit on either side of the reach limit. At 0.99 the ball is taken within the
    // tap, while exactly 1.0 already counts as far and needs a teleport.
    for (const Case c : {Case{0.99f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.distance);
        CharacterScene s;
        s.Weightless();
        TapAndThrow(s, {1, 0, 0});
        s.Step();
        // Recoil and flight are cancelled before both are placed by hand, otherwise they would
        // drift from the distance under test.
        s.rig.player->_body->SetVelocity(vec3(0.0f));
        s.rig.ball->StopMovement();
        s.character().SetPosition({-3, 0.5f, 0});
        s.ball().SetPosition({-3 + c.distance, 0.5f, 0});

        s.joystick->Tap();
        EXPECT_EQ(Teleporting(s), c.teleports);
        // A teleport holds nothing until it arrives, so the far case is not holding right after
        // the tap.
        EXPECT_EQ(s.Holding(), !c.teleports);
        s.Run(0.25f);  // the teleport arrives 0.2 s after the tap
        EXPECT_TRUE(s.Holding());
        EXPECT_FALSE(Teleporting(s));
        // Standing where its held ball's spot meets the ball.
        EXPECT_NEAR(s.character().position().x, -3 + c.distance, 1e-3f);
    }
}

TEST(PlayerController, ReleaseDuringTheTeleportThrowsNothingAndTheNextDragThrows) {
    CharacterScene s;
    s.Weightless();
    TapAndThrow(s, {1, 0, 0});
    s.Run(0.5f);  // the ball flies off
    s.joystick->Tap();
    ASSERT_TRUE(Teleporting(s));
    // The aim made on the way is not stored. On arrival the character just holds the ball, and a
    // fresh tap, drag and release is needed to throw it.
    s.joystick->Drag({1, 1, 0});
    s.joystick->Release();
    EXPECT_FALSE(s.Holding());
    EXPECT_FALSE(s.rig.player->IsBallWithPlayer());
    s.Run(0.25f);
    ASSERT_TRUE(s.Holding());
    TapAndThrow(s, {1, 1, 0});
    EXPECT_EQ(s.ball().parent(), nullptr);
    EXPECT_GT(s.rig.ball->Velocity().y, 0.0f);
}

TEST(PlayerController, TapsDuringATeleportAreIgnored) {
    CharacterScene s;
    s.Weightless();
    TapAndThrow(s, {1, 0, 0});
    s.Run(0.5f);
    s.joystick->Tap();
    s.Run(0.1f);
    // Stopping the ball mid-trip fixes the place where the teleport must end, so that x can be
    // compared after the arrival.
    s.rig.ball->StopMovement();
    const vec3 lying = s.ball().position();
    s.joystick->Tap();  // still on the way
    // Together with the 0.1 s before, this makes 0.3 s, past the 0.2 s that the first request
    // needs.
    s.Run(0.2f);
    EXPECT_TRUE(s.Holding());
    EXPECT_NEAR(s.ball().position().x, lying.x, 1e-3f);
}

TEST(PlayerController, ItsOwnBallNeverStrikesIt) {
    CharacterScene s;
    int hits = 0;
    // Subscribed before the throw, so that a hit in the very first step, while ball and body still
    // overlap, would be counted.
    s.rig.player->OpponentBallHitEvent.Subscribe([&] { ++hits; });
    TapAndThrow(s, {0.3f, 0.1f, 0});  // a slow throw that starts inside the body
    s.Run(1.0f);
    EXPECT_EQ(hits, 0);
}

TEST(PlayerController, StruckPlayerKeepsItsBallAndTheBotDropsIts) {
    for (const bool isBot : {false, true}) {
        SCOPED_TRACE(isBot ? "bot" : "player");
        CharacterScene s(isBot);
        s.Weightless();
        if (isBot) {
            s.rig.botJoystick->Tap();
        } else {
            s.joystick->Tap();
            s.joystick->Drag({1, 1, 0});  // aiming
        }
        ASSERT_TRUE(s.Holding());
        int hits = 0;
        vec3 ballVelocity{9.0f};
        s.rig.player->OpponentBallHitEvent.Subscribe([&] {
            ++hits;
            ballVelocity = s.rig.ball->Velocity();
        });
        IncomingBall(s);
        s.Run(0.5f);
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(s.Holding(), !isBot);
        if (isBot) {
            // Straight down, gently: a tenth of the bot's full drag.
            EXPECT_EQ(ballVelocity,
                      vec3(0, -0.1f, 0) * s.rig.botJoystick->_maxDistance * s.rig.player->_velocityModifier);
        }
    }
}

TEST(PlayerController, TapPutsACharacterKnockedOutOfThePlaneBack) {
    struct Case {
        float z;
        float expected;
    };
    // A small offset of 0.05 from the plane is left alone, while 0.3 is too far and the tap sets z
    // back to 0. Taps therefore do not nudge a character that is only slightly off.
    for (const Case c : {Case{0.05f, 0.05f}, Case{0.3f, 0.0f}}) {
        CharacterScene s;
        s.joystick->Tap();  // holding: the ball moves with it
        const vec3 p = s.character().position();
        s.character().SetPosition({p.x, p.y, c.z});
        s.joystick->Tap();
        EXPECT_FLOAT_EQ(s.character().position().z, c.expected);
        EXPECT_TRUE(s.Holding());
    }
}

TEST(PlayerController, ResetPutsTheCharacterBackHoldingAndZeroesItsCounters) {
    CharacterScene s;
    const vec3 spot = s.character().position();
    const vec3 ballStart = s.ball().position();
    TapAndThrow(s, {1, 1, 0});
    // The events are raised by hand, so both counters are above zero before the reset without
    // needing a wall or a basket.
    s.rig.ball->HitBrickWallEvent.Raise(5);
    s.rig.ball->OnBallPassedThroughBasket();
    s.Run(1.0f);
    for (ResettableBehaviour* resettable : s.rig.resettables) resettable->Reset();
    EXPECT_LT(glm::distance(s.character().position(), spot), 1e-4f);
    EXPECT_EQ(s.ball().position(), ballStart);
    // After a reset the ball counts as being with the player although its object is inactive and
    // it is not yet held. The tap at the end turns this waiting state into holding.
    EXPECT_FALSE(s.ball().gameObject().activeSelf());
    EXPECT_TRUE(s.rig.player->IsBallWithPlayer());
    EXPECT_EQ(s.rig.demolishScoreManager->GetDemolishedBrickCount(), 0);
    EXPECT_EQ(s.rig.scoreManager->CollectedBalls(), 0);
    // The first tap of the level takes the ball where it waits, without a teleport.
    s.joystick->Tap();
    EXPECT_TRUE(s.Holding());
}

struct MeetingCase {
    const char* name;
    vec3 character;  // where the character stands at the tap
    vec3 ball;       // where the tap finds the ball
    bool hidden;     // out of the ball's own bound: only a fetch can still follow it out
    vec3 expected;   // where the character holds it
};
void PrintTo(const MeetingCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerMeeting : public testing::TestWithParam<MeetingCase> {};

// A ball may be out of the arena for the one step before its bound brings it back; a tap then must
// not take its thrower out there, where no level can end.
TEST_P(PlayerMeeting, TapNeverTakesTheCharacterOutOfTheArena) {
    const MeetingCase& c = GetParam();
    CharacterScene s;
    s.Weightless();
    TapAndThrow(s, {1, 0, 0});
    s.Step();
    s.rig.ball->StopMovement();
    s.rig.player->_body->SetVelocity(vec3(0.0f));
    s.character().SetPosition(c.character);
    s.ball().SetPosition(c.ball);
    if (c.hidden) s.rig.ball->Enable(false);

    s.joystick->Tap();
    // Waits up to 30 steps for the hold. A ball within reach is already held, so the loop does not
    // run at all, while a teleport needs several steps.
    for (int i = 0; i < 30 && !s.Holding(); ++i) s.Step();
    ASSERT_TRUE(s.Holding());
    EXPECT_NEAR(s.character().position().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(s.character().position().y, c.expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, PlayerMeeting,
    testing::Values(
        // The body lands whole inside the side walls (its radius 0.5 from them) and standing on the ground.
        MeetingCase{
            "TakenAtOncePastTheRightWall", {5.0f, 0.625f, 0}, {5.9f, 0.2f, 0}, false, {5.1f, 0.625f, 0}},
        MeetingCase{"TeleportedPastTheRightWall", {-3, 0.625f, 0}, {9, 0.2f, 0}, true, {5.1f, 0.625f, 0}},
        MeetingCase{"TeleportedPastTheLeftWall", {3, 0.625f, 0}, {-9, 3, 0}, true, {-5.1f, 3.425f, 0}},
        MeetingCase{"TeleportedUnderTheGround", {3, 0.625f, 0}, {-1, -3, 0}, true, {-1, 0.625f, 0}},
        MeetingCase{"TeleportedInside", {3, 0.625f, 0}, {-1, 2, 0}, true, {-1, 2.425f, 0}}),
    [](const testing::TestParamInfo<MeetingCase>& info) { return std::string(info.param.name); });

TEST(PlayerScores, BasketPassesCountUpAndStartAgainAfterAReset) {
    CharacterScene s;
    std::vector<int> totals;
    s.rig.scoreManager->BallCollectedEvent.Subscribe([&](int n) { totals.push_back(n); });
    for (int i = 0; i < 3; ++i) {
        s.rig.ball->OnBallPassedThroughBasket();
        s.rig.ball->TakeBall(s.character());  // the next flight may score again
    }
    s.rig.scoreManager->Reset();
    s.rig.ball->OnBallPassedThroughBasket();
    // Comparing the whole list also shows that the reset itself announces no total: a 0 between 3
    // and 1 would fail.
    EXPECT_EQ(totals, (std::vector<int>{1, 2, 3, 1}));
}

TEST(PlayerScores, BricksAddUpOverBlasts) {
    CharacterScene s;
    s.rig.ball->HitBrickWallEvent.Raise(3);
    // A blast that breaks nothing is a valid event and leaves the sum as it was.
    s.rig.ball->HitBrickWallEvent.Raise(0);
    EXPECT_EQ(s.rig.demolishScoreManager->GetDemolishedBrickCount(), 3);
    s.rig.demolishScoreManager->Reset();
    s.rig.ball->HitBrickWallEvent.Raise(2);
    EXPECT_EQ(s.rig.demolishScoreManager->GetDemolishedBrickCount(), 2);
}

}  // namespace
