/*
 * Steps a character through aiming and being struck, and samples its gaze, body colour and tilt
 * against the clock. Each test builds its own LivelyCharacter, so no pose or running flash carries
 * over. The eyes are driven through the test joystick, or by calling OnBallHit directly; flashes
 * and tumbles start from a real collision made by Strike. The stabiliser's enabled flag marks a
 * flash's end, and the eyes' enabled flag shows whether the normal gaze is in charge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "app/scene/CharacterLife.h"
#include "app/scene/CharacterLifeTuning.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/Tags.h"
#include "game/player/CharacterFixture.h"
#include "game/player/EyesController.h"
#include "game/player/PlayerHitByBallFeedback.h"
#include "game/player/StabilizeBodyRotation.h"

namespace {

using character_test::CharacterScene;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

/// The thrower template brought to life, under a camera where the game's stands, at 50 frames a second.
class LivelyCharacter : public CharacterScene {
public:
    LivelyCharacter() {
        GameObject& camera = scene().CreateObject("Main Camera");
        camera.SetTag(Tags::MainCamera);
        camera.transform().SetPosition(kCamera);
        camera.AddComponent<engine::Camera>();
        // The tagged camera is already in place here, so the added parts can find it from their
        // first step on.
        AddCharacterLife(scene(), rig, true);
        Step();
        eyes = rig.player->gameObject().GetComponent<EyesController>();
        stabilizer = rig.player->gameObject().GetComponent<StabilizeBodyRotation>();
    }
    Color BodyColor() const { return rig.bodyView->sharedMaterial()->color(); }
    /// Degrees between the body's up axis and the world's.
    float Tilt() const { return engine::Mathf::Angle(rig.player->transform().up(), {0, 1, 0}); }
    /// Someone else's ball, flying at the character's chest from its left, stepped until it strikes
    /// (false if it never does); it goes at once, so it strikes only once.
    bool Strike(float speed) {
        GameObject& ball = scene().CreateObject("Other Ball");
        ball.SetTag(Tags::Ball);
        ball.SetLayer(Layers::Ball);
        ball.transform().SetPosition(character().position() + Vector3(-1.2f, 0.35f, 0));
        auto& body = ball.AddComponent<engine::Rigidbody>();
        body.SetMass(0.25f);
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        body.SetVelocity({speed, 0, 0});
        bool struck = false;
        // The handler writes to a local variable, so it has to be unsubscribed before this method
        // returns, or a later hit would write through a dangling reference.
        const auto hit = rig.player->OpponentBallHitEvent.Subscribe([&struck] { struck = true; });
        // Stops on the very step that raises the hit, so callers can take Now() right after a
        // successful strike as the moment of contact. The limit of 50 steps is one second.
        for (int i = 0; i < 50 && !struck; ++i) Step();
        rig.player->OpponentBallHitEvent.Unsubscribe(hit);
        scene().DestroyImmediate(&ball);
        return struck;
    }
    double Now() { return scene().time().timeAsDouble(); }

    static constexpr Vector3 kCamera{0.0f, 6.6f, -25.0f};
    EyesController* eyes = nullptr;
    StabilizeBodyRotation* stabilizer = nullptr;
};

float Degrees(const Vector3& a, const Vector3& b) {
    return engine::Mathf::Angle(a, b);
}

TEST(CharacterLifeTest, EyesLookAtTheCameraAtRestAndLeanAndShiftUnderAFullDrag) {
    LivelyCharacter s;
    engine::Transform& left = *s.rig.eyes[0];
    const Vector3 rest = s.eyes->_eye1LocalPosition;
    s.Step(60);
    // Measured from the body, not from the eye: with the camera about 25 units off, an offset of
    // 0.1 turns this line by only about 0.2°, within the tolerance.
    const Vector3 toCamera = glm::normalize(LivelyCharacter::kCamera - s.character().position());
    EXPECT_LT(Degrees(left.forward(), toCamera), 0.5f);
    EXPECT_LT(glm::distance(left.localPosition(), rest), 1e-4f);

    s.joystick->Tap();
    // DistanceFactor is 1.25 / 1.25 = 1, so the expected gaze is (0, 0, -1) plus one whole unit of
    // the drag's direction, which is 45° to the side.
    s.joystick->Drag({1.25f, 0, 0});  // a full drag to the right
    s.Step(60);
    EXPECT_LT(Degrees(left.forward(), glm::normalize(Vector3(1, 0, -1))), 0.5f)
        << "halfway between the viewer and the aim";
    EXPECT_LT(Degrees(s.rig.eyes[1]->forward(), glm::normalize(Vector3(1, 0, -1))), 0.5f);
    EXPECT_NEAR(left.localPosition().x - rest.x, lifetuning::kEyeShift, 1e-4f)
        << "shifted right by the factor";
    EXPECT_NEAR(left.localPosition().y, rest.y, 1e-5f);

    // A half drag up: half the lean, half the shift.
    s.joystick->Drag({0, 0.625f, 0});
    s.Step(80);
    // The factor is now 0.625 / 1.25 = 0.5, which lifts the gaze by about 26.6°. The check on x
    // below shows that the new shift replaces the sideways one instead of adding to it.
    EXPECT_LT(Degrees(left.forward(), glm::normalize(Vector3(0, 0.5f, -1))), 0.5f);
    EXPECT_NEAR(left.localPosition().y - rest.y, 0.5f * lifetuning::kEyeShift, 1e-4f);
    EXPECT_NEAR(left.localPosition().x, rest.x, 1e-4f);

    // Inside the dead zone counts as no drag: back to the camera and to rest.
    s.joystick->Drag({0.05f, 0, 0});
    s.Step(80);
    EXPECT_LT(Degrees(left.forward(), toCamera), 0.5f);
    EXPECT_LT(glm::distance(left.localPosition(), rest), 1e-4f);
}

TEST(CharacterLifeTest, AHitFlashesTwiceInPointEightSecondsAndEndsAtTheBodysColour) {
    LivelyCharacter s;
    const Color initial = s.BodyColor();
    auto* swirl = s.rig.player->gameObject().GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(swirl, nullptr);
    EXPECT_FALSE(swirl->isPlaying());
    ASSERT_TRUE(s.Strike(10.0f));
    EXPECT_TRUE(swirl->isPlaying()) << "the dizzy swirl";
    EXPECT_FALSE(s.stabilizer->enabled()) << "free to tumble";
    EXPECT_FALSE(s.eyes->enabled()) << "the dizzy look";

    // Sampled every 0.02 s: brightest at 0.2 and 0.6 s, back at 0.4 s, done at 0.8 s.
    float brightest = 0;
    // Stays empty until the stabiliser is seen enabled again, so a flash that never ends fails the
    // assertion below instead of comparing a made-up time.
    std::optional<float> endedAt;
    const double struckAt = s.Now();
    for (int i = 0; i < 50 && !endedAt; ++i) {
        s.Step();
        brightest = std::max(brightest, s.BodyColor().r / initial.r);
        if (s.stabilizer->enabled()) endedAt = static_cast<float>(s.Now() - struckAt);
    }
    EXPECT_NEAR(brightest, PlayerHitByBallFeedback::kFlashBrightness, 0.02f);
    ASSERT_TRUE(endedAt) << "the stabiliser comes back";
    // The end is only seen on whole steps of 0.02 s, so the tolerance allows for one step of
    // delay.
    EXPECT_NEAR(*endedAt, 0.8f, 0.03f);
    EXPECT_EQ(s.BodyColor(), initial);
    // The samples above read red alone; this pins the factor at 2.5 and shows that the product
    // reaches green as well.
    const Color bright = initial * PlayerHitByBallFeedback::kFlashBrightness;
    EXPECT_EQ(bright.g, initial.g * 2.5f) << "every channel";
}

TEST(CharacterLifeTest, AHitDuringAFlashRestartsItFromTheBodysColourWithTheStabiliserOn) {
    LivelyCharacter s;
    const Color initial = s.BodyColor();
    ASSERT_TRUE(s.Strike(10.0f));
    // Seven steps are 0.14 s, and the second ball covers its 1.2 units at speed 10 in roughly 0.12
    // s, so it lands well before the first flash would end at 0.8 s.
    s.Step(7);
    ASSERT_GT(s.BodyColor().r, initial.r * 1.5f) << "mid-flash";
    ASSERT_FALSE(s.stabilizer->enabled());
    // The second contact finishes the first flash at once, which runs its end step, and starts anew.
    ASSERT_TRUE(s.Strike(10.0f));
    // After a single hit the stabiliser is off for the whole flash; after this second one it is on
    // from the contact, and the loop below checks that it stays on.
    EXPECT_TRUE(s.stabilizer->enabled()) << "the finished flash switched it back on";
    EXPECT_LT(s.BodyColor().r, initial.r * 1.4f) << "from the body's colour again";
    const double struckAt = s.Now();
    float brightest = 0;
    // Stops short of 0.8 s to keep every sample inside the second flash. The five steps after the
    // loop add 0.1 s, which carries it past the end.
    while (s.Now() - struckAt < 0.75) {
        s.Step();
        brightest = std::max(brightest, s.BodyColor().r / initial.r);
        ASSERT_TRUE(s.stabilizer->enabled());
    }
    EXPECT_NEAR(brightest, PlayerHitByBallFeedback::kFlashBrightness, 0.02f) << "a whole new flash";
    s.Step(5);
    EXPECT_EQ(s.BodyColor(), initial);
}

TEST(CharacterLifeTest, TheDizzyLookRollsTheEyesAwayAndGivesTheGazeBackAfterOnePointSevenSeconds) {
    LivelyCharacter s;
    s.Step(60);
    const Vector3 restForward = s.rig.eyes[0]->forward();
    // Called directly, with no ball involved, so nothing knocks the body about and the angles
    // below come from the eyes alone.
    s.eyes->OnBallHit();
    EXPECT_FALSE(s.eyes->enabled());
    s.Run(0.6f);
    // (0, 0, -1) + 0.8 × a unit lean: 38.7° off the viewer.
    EXPECT_NEAR(Degrees(s.rig.eyes[0]->forward(), {0, 0, -1}), 38.66f, 0.5f);
    EXPECT_NEAR(Degrees(s.rig.eyes[1]->forward(), {0, 0, -1}), 38.66f, 0.5f);
    // The angle to the viewer leaves the side of the lean open. The resting gaze is about 13°
    // above (0, 0, -1), so a lean of 38.7° to any side is still some 25° away from it.
    EXPECT_GT(Degrees(s.rig.eyes[0]->forward(), restForward), 20.0f);
    s.Run(1.05f);
    EXPECT_FALSE(s.eyes->enabled()) << "1.65 s in";
    // Brings the total to 0.6 + 1.05 + 0.1 = 1.75 s, so the two checks bracket the return at 1.7
    // s.
    s.Run(0.1f);
    EXPECT_TRUE(s.eyes->enabled());
    s.Step(60);
    EXPECT_LT(Degrees(s.rig.eyes[0]->forward(), restForward), 0.5f);
}

TEST(CharacterLifeTest, AStruckCharacterTipsAndIsUprightAgainWithinTwoSeconds) {
    LivelyCharacter s;
    s.Step(25);
    ASSERT_LT(s.Tilt(), 0.5f) << "stands upright";
    ASSERT_TRUE(s.Strike(15.0f));  // about the hardest throw's speed when it arrives
    const double struckAt = s.Now();
    float mostTilt = 0;
    // The flash holds the stabiliser off for about the first 0.8 s, which leaves it some 1.2 s to
    // bring the body upright.
    while (s.Now() - struckAt < 2.0) {
        s.Step();
        mostTilt = std::max(mostTilt, s.Tilt());
    }
    EXPECT_GT(mostTilt, 20.0f) << "free to tip";
    EXPECT_LT(mostTilt, 60.0f) << "reels, never lies down";
    EXPECT_LT(s.Tilt(), 3.0f);
    // Tilt alone would also pass at the instant a swinging body crosses the vertical, hence the
    // limit on its spin.
    EXPECT_LT(glm::length(s.rig.player->_body->angularVelocity()), 0.3f)
        << "and settled, not swinging through";
    // Tilt() compares up axes only, so a turn about the vertical would not show there.
    EXPECT_LT(std::abs(s.character().forward().x), 1e-3f) << "still facing the camera";
}

}  // namespace
