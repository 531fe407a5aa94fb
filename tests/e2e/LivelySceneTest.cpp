/*
 * Builds the complete game scene headless and checks how it reacts to play: camera glide and
 * shake, the player's eyes, the figures' poses at a win or loss, the analytics file, and a run by
 * the autopilot. BuildLively has to come before anything else, because it fills the `lively` and
 * `refs` members that the tests read; the store is seeded before it. Several tests raise the
 * game's events directly in place of a real throw or button press. Instant effects are then read
 * with no frame in between, gradual ones after h.Run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/autoplay/Autopilot.h"
#include "app/scene/CameraTuning.h"
#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "e2e/LivelySceneFixture.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallController.h"
#include "game/ball/BasketController.h"
#include "game/common/Layers.h"
#include "game/flow/LevelManager.h"
#include "game/input/MouseInputController.h"
#include "game/player/EyesController.h"
#include "game/player/FigureAnimator.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"
#include "game/walls/WallCube.h"

namespace {

using engine::Vector3;
using testing_support::LivelySceneTest;

float Distance(const Vector3& a, const Vector3& b) {
    return glm::distance(a, b);
}

TEST_F(LivelySceneTest, ALoadPutsTheCameraOnItsMenuSpotAtOnceAndTheFirstTapGlidesItIn) {
    BuildLively();
    // Exact equality, without a tolerance, holds only if the camera is placed on the spot; one
    // easing toward it would be off by a fraction.
    EXPECT_EQ(Rig().position(), lively.camera.follower->_menuOffset);
    EXPECT_EQ(engine::Camera::Main(h.scene()), lively.camera.camera);
    h.Step(30);
    EXPECT_EQ(Rig().position(), lively.camera.follower->_menuOffset) << "still while the menu is up";

    TapScreen();
    float previous = Distance(Rig().position(), lively.camera.follower->_playOffset), fastest = 0;
    // Negative means not arrived yet, so the loop stores only the first frame in which the camera
    // is within 0.05 of the play spot.
    double arrivedAt = -1;
    const double startedAt = h.scene().time().timeAsDouble();
    for (int i = 0; i < 120; ++i) {
        const Vector3 before = Rig().position();
        h.Step();
        const float left = Distance(Rig().position(), lively.camera.follower->_playOffset);
        // The small allowance covers float rounding once the camera has all but stopped.
        ASSERT_LE(left, previous + 1e-5f) << "never drifts back";
        // Distance moved in this frame over the frame's length gives the speed, whose peak is held
        // against the tuned limit after the loop.
        fastest = std::max(fastest, Distance(Rig().position(), before) / h.scene().time().deltaTime());
        if (arrivedAt < 0 && left < 0.05f) arrivedAt = h.scene().time().timeAsDouble() - startedAt;
        previous = left;
    }
    EXPECT_LE(fastest, cameratuning::kMaxSpeed);
    EXPECT_GT(arrivedAt, 0.4) << "a glide, not a jump";
    EXPECT_LT(arrivedAt, 1.0);
    // After the loop `previous` holds the distance left in the last frame, so this checks that the
    // glide really ends on the play spot.
    EXPECT_LT(previous, 1e-3f);

    // A restart puts it back on the menu spot within the frame of the press.
    UIController::Instance()->OnLevelRestartBtnClick();
    // Read before any step: the press itself has to move the camera, not the next update.
    EXPECT_EQ(Rig().position(), lively.camera.follower->_menuOffset);
    h.Step();
    EXPECT_EQ(Rig().position(), lively.camera.follower->_menuOffset);
}

TEST_F(LivelySceneTest, EveryReturnToTheMenuSnapsTheCameraBackEveryStartGlides) {
    BuildLively();
    struct Return {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers; each looks up
        // the UIController when it is pressed.
        void (*press)();
    };
    const Return returns[] = {
        {"next level", [] { UIController::Instance()->NextLevelBtnClickedEvent.Raise(); }},
        {"replay", [] { UIController::Instance()->ReplayBtnClickedEvent.Raise(); }},
        {"restart", [] { UIController::Instance()->OnLevelRestartBtnClick(); }},
    };
    for (const Return& r : returns) {
        SCOPED_TRACE(r.name);
        StartLevel();
        // Lets the glide finish. Were the camera still on the menu spot, the check after the press
        // would pass without proving a snap.
        h.Run(1.5f);
        ASSERT_LT(Distance(Rig().position(), lively.camera.follower->_playOffset), 1e-3f);
        r.press();
        EXPECT_EQ(Rig().position(), lively.camera.follower->_menuOffset);
        h.Step(20);
        EXPECT_EQ(Rig().position(), lively.camera.follower->_menuOffset);
    }
}

TEST_F(LivelySceneTest, TheCameraShakesOnBlastsHitsAndBaskets) {
    BuildLively();
    StartLevel();
    ShakeableTransform& shake = *lively.camera.shake;
    ASSERT_EQ(shake.trauma, 0.0f);
    PlayerBlast(1);
    const float small = shake.trauma;
    EXPECT_GT(small, 0.0f);
    // A second without blasts lets the trauma run down to zero, so that the next reading comes
    // from one cause alone. The later runs in this test do the same.
    h.Run(1.0f);
    ASSERT_EQ(shake.trauma, 0.0f);
    EXPECT_EQ(shake.transform().localPosition(), Vector3(0.0f)) << "back at rest";
    refs.player->_ballController->HitBrickWallEvent.Raise(14);
    // No frame passes between the event and the reading, so nothing has decayed and the tolerance
    // can be tiny. Fourteen bricks reach the top of the stress range, one brick gives its bottom,
    // and zero gives none.
    EXPECT_NEAR(shake.trauma, cameratuning::kBlastStress.max, 1e-6f) << "the bigger the blast, the harder";
    EXPECT_GT(shake.trauma, small * 2);
    h.Run(1.0f);
    refs.bot->_ballController->HitBrickWallEvent.Raise(0);
    EXPECT_EQ(shake.trauma, 0.0f) << "a blast that knocked nothing loose";
    refs.bot->_ballController->HitBrickWallEvent.Raise(1);
    EXPECT_NEAR(shake.trauma, cameratuning::kBlastStress.min, 1e-6f) << "the bot's blasts too";
    h.Run(1.0f);

    h.scene().FindObjectOfType<BasketController>()->BallPassedEvent.Raise(refs.player->_ballController);
    EXPECT_NEAR(shake.trauma, cameratuning::kBasketStress, 1e-6f);
    h.Run(1.0f);

    // A real ball striking the player: the contact shakes the camera.
    BallController& ball = *refs.bot->_ballController;
    ball.transform().SetParent(nullptr, true);
    ball.Enable(true);
    ball.transform().SetPosition(refs.player->transform().position() + Vector3(1.3f, 0.3f, 0));
    // The ball starts 1.3 units to the side and flies back at 12 units a second, so it covers that
    // distance in about 0.11 seconds.
    ball.SetVelocity({-12, 0, 0});
    bool struck = false;
    refs.player->OpponentBallHitEvent.Subscribe([&] { struck = true; });
    // Stops in the frame of the hit, before the trauma can fade far; the 0.05 margin below covers
    // what is lost by then. The cap of 60 frames makes a miss fail the assertion instead of
    // looping forever.
    for (int i = 0; i < 60 && !struck; ++i) h.Step();
    ASSERT_TRUE(struck);
    EXPECT_GT(shake.trauma, cameratuning::kCharacterHitStress - 0.05f);
}

TEST_F(LivelySceneTest, TheEyesOfThePlayerFollowTheFingersDrag) {
    BuildLively();
    StartLevel();
    h.Step(30);
    engine::Transform& eye = *refs.player->gameObject().GetComponent<EyesController>()->_eye1;
    const Vector3 resting = eye.forward();
    // The joystick's length converted to screen pixels, so that the drag ends at full deflection
    // whatever the view's scale.
    const float reach = throwtuning::kJoystickLength * refs.pointer->PixelsPerUnit();
    const glm::vec2 press{270, 300};
    h.PointerDown(press);
    h.Step();
    // Ten equal moves with a frame after each, from a tenth of the reach up to all of it, as a
    // finger would slide.
    for (int i = 1; i <= 10; ++i) {
        h.PointerMove(press + glm::vec2(reach * static_cast<float>(i) / 10.0f, 0));
        h.Step();
    }
    h.Run(0.6f);
    EXPECT_GT(eye.forward().x, resting.x + 0.5f) << "turned toward the drag";
    // A full drag to the right should point the eye midway between +x and -z, where forward.x is
    // about 0.71; that also clears the 0.5 rise asked for above when the resting x is near zero.
    EXPECT_LT(engine::Mathf::Angle(eye.forward(), glm::normalize(Vector3(1, 0, -1))), 2.0f);
    h.PointerUp(press + glm::vec2(reach, 0));
    h.Step();
}

TEST_F(LivelySceneTest, TheWinnerDancesTheLoserGoesDownAndBothStandAtTheNextLoad) {
    ASSERT_TRUE(store->SetInt(LevelManager::CurrentLevelKey, 2));
    BuildLively();
    auto* playerFigure = refs.player->gameObject().GetComponent<FigureAnimator>();
    auto* botFigure = refs.bot->gameObject().GetComponent<FigureAnimator>();
    StartLevel();
    // As many bricks as the wall holds, all credited to the player, decide the level in one blast.
    PlayerBlast(WallBricks());
    EXPECT_EQ(playerFigure->CurrentState(), FigureAnimator::State::Dancing);
    EXPECT_EQ(botFigure->CurrentState(), FigureAnimator::State::Down);
    // The state changes at once, but the body needs time to tip over, so the angle is measured a
    // second later.
    h.Run(1.0f);
    EXPECT_GT(engine::Rotation::Angle(refs.bot->_toDisable->transform().localRotation(),
                                      engine::Rotation::Identity()),
              70.0f)
        << "the bot lies on its side";

    UIController::Instance()->ReplayBtnClickedEvent.Raise();
    EXPECT_EQ(playerFigure->CurrentState(), FigureAnimator::State::Moving);
    EXPECT_EQ(botFigure->CurrentState(), FigureAnimator::State::Moving);
    // Same scene with the roles swapped: each figure must be able to leave its end pose and take
    // the other one.
    StartLevel();
    BotBlast(WallBricks());
    EXPECT_EQ(playerFigure->CurrentState(), FigureAnimator::State::Down);
    EXPECT_EQ(botFigure->CurrentState(), FigureAnimator::State::Dancing);
}

TEST_F(LivelySceneTest, AnalyticsWritesOneLinePerStartCompletionAndFailureInOrder) {
    BuildLively();
    EXPECT_TRUE(AnalyticsLines().empty()) << "nothing before the first start";
    StartLevel();
    PlayerBlast(WallBricks());  // the first level, won
    UIController::Instance()->NextLevelBtnClickedEvent.Raise();
    StartLevel();
    UIController::Instance()->OnLevelRestartBtnClick();  // a restart is not reported
    h.Step();
    // Changing the index loads nothing by itself; the restart that follows brings the level in,
    // and the next start is then reported as Level_2.
    LevelManager::Instance()->SetCurrentLevelIndex(2);
    UIController::Instance()->OnLevelRestartBtnClick();
    h.Step();
    StartLevel();
    BotBlast(WallBricks());  // the third, lost

    std::vector<std::string> seen;
    // The file is read while the scene is still alive, so each line must have reached the disk by
    // the time its event is over.
    for (const std::string& line : AnalyticsLines()) {
        const nlohmann::json event = nlohmann::json::parse(line);
        EXPECT_EQ(event["event"], "progression");
        seen.push_back(event["status"].get<std::string>() + " " + event["id"].get<std::string>());
    }
    // Ids count from zero, so the third level is Level_2. Neither restart leaves a line, and
    // Level_1 has a start without an end.
    EXPECT_EQ(seen, (std::vector<std::string>{"start Level_0", "complete Level_0", "start Level_1",
                                              "start Level_2", "fail Level_2"}));
}

}  // namespace

namespace {

// The autopilot through three levels of the lively scene, as `--headless --autoplay --levels 3`
// plays them: the first is won, and every level ends.
TEST_F(LivelySceneTest, TheAutopilotStillWinsTheFirstLevelAndPlaysThroughThree) {
    BuildLively();
    Autopilot pilot(h.scene(), refs);
    h.scene().SetInputSource(&pilot);
    std::vector<std::string> ends;
    GameManager::Instance()->LevelCompletedEvent.Subscribe(
        [&](int i) { ends.push_back("won " + std::to_string(i)); });
    GameManager::Instance()->LevelFailEvent.Subscribe(
        [&](int i) { ends.push_back("lost " + std::to_string(i)); });
    // At 60 frames a second this is 36,000 frames, or ten minutes; the loop leaves early once
    // three levels have ended.
    for (int frame = 0; frame < 60 * 600 && ends.size() < 3; ++frame) h.Step();
    // The pilot is a local while the scene belongs to the fixture and outlives it, so the scene
    // must let go of the pointer first.
    h.scene().SetInputSource(nullptr);
    ASSERT_EQ(ends.size(), 3u) << "three levels end within ten minutes";
    // Only the first result is fixed; the other two levels may be won or lost.
    EXPECT_EQ(ends.front(), "won 0");
}

}  // namespace
