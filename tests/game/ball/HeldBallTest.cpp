/*
 * Checks the ball a character shows in its hand while aiming, and how long the hands keep
 * following after a throw. Joystick taps, drags and releases are fed in by hand, frames are
 * stepped, and the held ball's local position is compared with its target.
 */
#include <gtest/gtest.h>

#include "game/ball/HandsFollowBallController.h"
#include "game/player/CharacterFixture.h"

namespace {

using character_test::CharacterScene;
using glm::vec3;

engine::Transform& HeldBall(CharacterScene& s) {
    return *s.rig.player->transform().Find("Figure")->Find("Ball Spot")->Find("Grip")->Find("Held Ball");
}
HandsFollowBallController& Hands(CharacterScene& s) {
    return *s.rig.player->gameObject().GetComponent<HandsFollowBallController>();
}

TEST(HeldBall, WindsBackAgainstTheAimOnlyOutsideTheDeadZone) {
    struct Case {
        vec3 drag;
        vec3 target;  // the held ball's rest is its zero point; it winds 0.3 back
    };
    for (const Case c : {Case{{0.05f, 0, 0}, {0, 0, 0}}, Case{{1, 0, 0}, {-0.3f, 0, 0}}}) {
        CharacterScene s;
        s.joystick->Tap();
        s.joystick->Drag(c.drag);
        s.Step();
        // Each frame closes a tenth of the remaining gap: 0.1, then 0.1 + 0.9 * 0.1 = 0.19 of the
        // way; after 62 frames about 0.0004 of the 0.3 is left.
        EXPECT_NEAR(HeldBall(s).localPosition().x, 0.1f * c.target.x, 1e-5f);  // a tenth of the way per frame
        s.Step();
        EXPECT_NEAR(HeldBall(s).localPosition().x, 0.19f * c.target.x, 1e-5f);
        s.Step(60);
        EXPECT_NEAR(HeldBall(s).localPosition().x, c.target.x, 1e-3f);
    }
}

TEST(HeldBall, ThrowSnapsItForwardAlongTheAim) {
    CharacterScene s;
    s.joystick->Tap();
    s.joystick->Drag({0, 1, 0});
    s.Step(30);
    s.joystick->Release();
    // No frame is stepped after the release, so the jump from wound back to 0.3 forward happens
    // within the release itself.
    EXPECT_NEAR(HeldBall(s).localPosition().y, 0.3f, 1e-5f);
    EXPECT_FALSE(HeldBall(s).gameObject().activeInHierarchy());
}

TEST(HeldBall, HandsLetGoHalfARealSecondAfterAThrowUnlessTheBallIsBack) {
    for (const bool takenAgain : {false, true}) {
        SCOPED_TRACE(takenAgain ? "taken again" : "left lying");
        CharacterScene s(false, 0.01f);
        s.scene().time().SetTimeScale(0.2f);
        s.joystick->Tap();
        s.joystick->Drag({1, 0, 0});
        s.joystick->Release();
        s.Run(0.3f);
        EXPECT_TRUE(Hands(s).ShouldFollow());
        // Comes 0.3 s in, so the ball is back before the half second runs out.
        if (takenAgain) s.joystick->Tap();
        s.Run(0.25f);  // past half a second of real time: 0.1 s of game time
        EXPECT_EQ(Hands(s).ShouldFollow(), takenAgain);
    }
}

}  // namespace
