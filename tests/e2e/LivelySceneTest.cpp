/*
 * Drives the built game scene headlessly, frame by frame, and checks what a player would notice:
 * camera glide and shake, on-screen framing, eye direction, figure poses, the analytics file and a
 * run by the autopilot. A test first sets whatever the build must see, such as a stored level or
 * the screen size, then calls BuildLively, then acts through the fixture's taps and blasts,
 * through UI buttons or by raising game events directly. Checks placed straight after an action,
 * with no step between, require its effect within that call; those after a run of frames look at
 * motion that takes time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/scene/CameraTuning.h"
#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "app/autoplay/Autopilot.h"
#include "e2e/LivelySceneFixture.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallController.h"
#include "game/ball/BasketController.h"
#include "game/flow/Layers.h"
#include "game/flow/LevelManager.h"
#include "game/input/MouseInputController.h"
#include "game/player/EyesController.h"
#include "game/player/FigureAnimator.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"
#include "game/walls/WallCube.h"

namespace {

using testing_support::LivelySceneTest;
using engine::Vector3;

float Distance(const Vector3& a, const Vector3& b) { return glm::distance(a, b); }

// Follows the rig from the menu spot to the play spot and back. The menu position is compared
// exactly, because the rig must be placed there and stay still, while the glide is judged by
// distance, speed and arrival time.
TEST_F(LivelySceneTest, ALoadPutsTheCameraOnItsMenuSpotAtOnceAndTheFirstTapGlidesItIn) {
    BuildLively();
    EXPECT_EQ(Rig().position(), cameratuning::kMenuOffset);
    EXPECT_EQ(engine::Camera::Main(h.scene()), lively.camera.camera);
    h.Step(30);
    EXPECT_EQ(Rig().position(), cameratuning::kMenuOffset) << "still while the menu is up";

    TapScreen();
    // The distance left is carried from frame to frame, so an overshoot that moves the rig away
    // from the target again fails as surely as a wrong direction would.
    float previous = Distance(Rig().position(), cameratuning::kPlayOffset), fastest = 0;
    double arrivedAt = -1;
    const double startedAt = h.scene().time().timeAsDouble();
    for (int i = 0; i < 120; ++i) {
        const Vector3 before = Rig().position();
        h.Step();
        const float left = Distance(Rig().position(), cameratuning::kPlayOffset);
        // The tolerance covers float rounding once the rig has all but arrived and the distance
        // hardly changes.
        ASSERT_LE(left, previous + 1e-5f) << "never drifts back";
        // Speed is measured from the distance really moved in the step, not read from the
        // follower: 0.1 units in a step of 0.02 s would count as 5 units per second.
        fastest = std::max(fastest, Distance(Rig().position(), before) / h.scene().time().deltaTime());
        // Only the first frame within 0.05 units is recorded, since a negative value means not yet
        // arrived. If the rig never gets that close, arrivedAt stays at -1 and the lower bound
        // below fails.
        if (arrivedAt < 0 && left < 0.05f) arrivedAt = h.scene().time().timeAsDouble() - startedAt;
        previous = left;
    }
    EXPECT_LE(fastest, cameratuning::kMaxSpeed);
    EXPECT_GT(arrivedAt, 0.4) << "a glide, not a jump";
    EXPECT_LT(arrivedAt, 1.0);
    EXPECT_LT(previous, 1e-3f);

    // A restart puts it back on the menu spot within the frame of the press.
    UIController::Instance()->OnLevelRestartBtnClick();
    // Checked before any step, so the press itself must move the rig; the check after the step
    // shows that the follower doesn't pull it away again.
    EXPECT_EQ(Rig().position(), cameratuning::kMenuOffset);
    h.Step();
    EXPECT_EQ(Rig().position(), cameratuning::kMenuOffset);
}

// Runs the same cycle for each button that leads back to the menu: start, let the glide finish,
// press, expect the exact menu spot at once and still 20 frames later. Each pass starts from the
// menu the previous one returned to.
TEST_F(LivelySceneTest, EveryReturnToTheMenuSnapsTheCameraBackEveryStartGlides) {
    BuildLively();
    struct Return {
        const char* name;
        void (*press)();
    };
    // The lambdas capture nothing, so they convert to plain function pointers, and the UI instance
    // is looked up at the moment of the press.
    const Return returns[] = {
        {"next level", [] { UIController::Instance()->NextLevelBtnClickedEvent.Raise(); }},
        {"replay", [] { UIController::Instance()->ReplayBtnClickedEvent.Raise(); }},
        {"restart", [] { UIController::Instance()->OnLevelRestartBtnClick(); }},
    };
    for (const Return& r : returns) {
        SCOPED_TRACE(r.name);
        StartLevel();
        h.Run(1.5f);
        ASSERT_LT(Distance(Rig().position(), cameratuning::kPlayOffset), 1e-3f);
        r.press();
        EXPECT_EQ(Rig().position(), cameratuning::kMenuOffset);
        h.Step(20);
        EXPECT_EQ(Rig().position(), cameratuning::kMenuOffset);
    }
}

struct Shape {
    const char* name;
    int width, height;
    bool menuFits;  // the menu's bands leave the wall and the characters room on this shape
};
// GoogleTest finds this overload by argument-dependent lookup and prints the shape's name in
// failure messages instead of its raw bytes.
void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }

/// Where the screens' bands fall, as shares of the height from the top: the overlay is laid out
/// on 1080 × 1920 and fitted whole, the title about the centre, the hint and the band from the
/// bottom, the progress bar from the top.
struct Bands {
    explicit Bands(const engine::ScreenSize& screen) {
        // The smaller ratio makes the whole layout fit, and the spare height becomes extra layout
        // pixels. At 540 × 960 the scale is 0.5 and the height 1920, so titleBottom is 665 / 1920,
        // about 0.35. At 540 × 1170 the scale is still 0.5 but the height is 2340, so titleBottom
        // is 875 / 2340, about 0.37.
        const float scale = std::min(screen.width / 1080.0f, screen.height / 1920.0f);
        const float height = static_cast<float>(screen.height) / scale;  // in layout pixels
        titleBottom = (height / 2 - 295) / height;  // the letters end 25 px above their box
        hintTop = (height - 545) / height;
        hintBottom = (height - 415) / height;
        bandTop = (height - 195) / height;
        barBottom = 272 / height;
    }
    float titleBottom, hintTop, hintBottom, bandTop, barBottom;
};

// Runs the framing checks once per screen shape. Its helpers read the live camera and bricks, so
// BuildLively has to come before them.
class Framing : public LivelySceneTest, public testing::WithParamInterface<Shape> {
protected:
    /// Share of the screen's height from the top, and of its width from the left.
    glm::vec2 OnScreen(const Vector3& point) {
        const Vector3 p = lively.camera.camera->WorldToScreenPoint(point);
        const engine::ScreenSize& screen = h.scene().screen();
        // Screen points count y upwards from the bottom while the bands count from the top, hence
        // the flip: y = 720 on a 960 pixel screen gives 0.25. In the checks a larger y therefore
        // means lower on the screen.
        return {p.x / static_cast<float>(screen.width), 1.0f - p.y / static_cast<float>(screen.height)};
    }
    struct Box {
        // Starts inside out, so the first brick replaces both corners. With no bricks the box
        // stays inverted.
        Vector3 min{1e9f}, max{-1e9f};
    };
    Box WallBox() {
        Box box;
        for (const WallCube* brick : h.scene().FindObjectsOfType<WallCube>()) {
            const Vector3 p = brick->transform().position();
            // Positions are brick centres, so half a brick is added on each side to reach the
            // wall's outer faces.
            box.min = glm::min(box.min, p - Vector3(0.5f * tuning::kBrickViewSize));
            box.max = glm::max(box.max, p + Vector3(0.5f * tuning::kBrickViewSize));
        }
        return box;
    }
};

// Every shipped level: in the menu the whole wall sits between the title and the drag hint and
// both characters between the hint and the "tap to play" band; in play the wall, the basket and
// both throwers are on screen, the basket below the progress bar.
TEST_P(Framing, MenuAndPlayShowEveryLevelsWallBasketAndThrowers) {
    // Set before the bands are computed and the scene is built, so both work from the same screen
    // size.
    h.scene().screen() = {GetParam().width, GetParam().height};
    const Bands bands(h.scene().screen());
    BuildLively();
    // The framing at rest: the bot's blasts would shake it.
    lively.camera.shake->maximumTranslationShake = Vector3(0.0f);
    lively.camera.shake->maximumAngularShake = Vector3(0.0f);
    // Puts a level in play first, because each pass of the loop opens with a restart and closes
    // with a started level.
    StartLevel();
    const float halfWidth = throwtuning::kBodyRadius;
    for (int index = 0; index < static_cast<int>(Manifest().levels.size()); ++index) {
        SCOPED_TRACE(Manifest().levels[static_cast<size_t>(index)].name);
        // The index has to be set before the restart, which then loads that level.
        LevelManager::Instance()->SetCurrentLevelIndex(index);
        UIController::Instance()->OnLevelRestartBtnClick();
        h.Step();
        // Measured while the wall is whole and reused for the checks in play, so bricks knocked
        // loose in the meantime can't shrink the box.
        const Box wall = WallBox();
        if (GetParam().menuFits) {
            EXPECT_GE(OnScreen({0, wall.max.y, 0}).y, bands.titleBottom) << "the wall's top under the title";
            EXPECT_LE(OnScreen({0, wall.min.y, 0}).y, bands.hintTop) << "the wall's foot over the hint";
            EXPECT_GE(OnScreen({0, throwtuning::kBodyHeight, 0}).y, bands.hintBottom) << "heads under the hint";
            EXPECT_LE(OnScreen({0, 0, 0}).y, bands.bandTop) << "feet over the band";
        }
        EXPECT_GT(OnScreen({tuning::kPlayerSpot.x - halfWidth, 0, 0}).x, 0.0f);
        EXPECT_LT(OnScreen({tuning::kBotSpot.x + halfWidth, 0, 0}).x, 1.0f);

        StartLevel();
        // Long enough for the camera's glide, which the first test requires to arrive in under a
        // second.
        h.Run(1.2f);
        const Vector3 basket = refs.basket->position() + Vector3(0, 0.35f, 0);
        EXPECT_GE(OnScreen(basket).y, bands.barBottom) << "the basket under the progress bar";
        EXPECT_GE(OnScreen({0, wall.max.y, 0}).y, bands.barBottom);
        EXPECT_GT(OnScreen({wall.min.x, 0, 0}).x, 0.0f);
        EXPECT_LT(OnScreen({wall.max.x, 0, 0}).x, 1.0f);
        EXPECT_GT(OnScreen({tuning::kPlayerSpot.x - halfWidth, 0, 0}).x, 0.02f) << "the throwers clear of the edges";
        EXPECT_LT(OnScreen({tuning::kBotSpot.x + halfWidth, 0, 0}).x, 0.98f);
        EXPECT_LT(OnScreen({0, 0, 0}).y, 0.95f) << "the ground line on screen";
    }
}

// Each shape becomes its own test, with its name as the suffix. The tall phone skips the menu band
// checks but still runs the width checks and those in play.
INSTANTIATE_TEST_SUITE_P(Screens, Framing,
                         testing::Values(Shape{"Phone9x16", 540, 960, true}, Shape{"Tablet3x4", 768, 1024, true},
                                         Shape{"TallPhone9x19", 540, 1170, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads trauma right after each event, before a step can let it fade. The one-second runs between
// events bring it back to zero, so each reading shows a single event's stress and not a sum.
TEST_F(LivelySceneTest, TheCameraShakesOnBlastsHitsAndBaskets) {
    BuildLively();
    StartLevel();
    ShakeableTransform& shake = *lively.camera.shake;
    ASSERT_EQ(shake.trauma, 0.0f);
    PlayerBlast(1);
    const float small = shake.trauma;
    EXPECT_GT(small, 0.0f);
    h.Run(1.0f);
    ASSERT_EQ(shake.trauma, 0.0f);
    EXPECT_EQ(shake.transform().localPosition(), Vector3(0.0f)) << "back at rest";
    // Raising the event directly sets the brick count without needing a real throw: 14 must give
    // the top of the stress range, 1 the bottom and 0 nothing.
    refs.player->_ballController->HitBrickWallEvent.Raise(14);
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
    // Placed 1.3 units to the player's right and sent left at 12 units per second, the ball covers
    // that gap in about 0.11 s, well within the 60 steps allowed below.
    ball.transform().SetPosition(refs.player->transform().position() + Vector3(1.3f, 0.3f, 0));
    ball.SetVelocity({-12, 0, 0});
    bool struck = false;
    refs.player->OpponentBallHitEvent.Subscribe([&] { struck = true; });
    for (int i = 0; i < 60 && !struck; ++i) h.Step();
    ASSERT_TRUE(struck);
    // The loop stops on the step that reports the hit, and the margin of 0.05 allows for trauma
    // already fading within that step.
    EXPECT_GT(shake.trauma, cameratuning::kCharacterHitStress - 0.05f);
}

TEST_F(LivelySceneTest, TheEyesOfThePlayerFollowTheFingersDrag) {
    BuildLively();
    StartLevel();
    h.Step(30);
    engine::Transform& eye = *refs.player->gameObject().GetComponent<EyesController>()->_eye1;
    const Vector3 resting = eye.forward();
    // The joystick's length converted to pixels, so the drag below reaches full deflection
    // whatever the screen's scale.
    const float reach = throwtuning::kJoystickLength * refs.pointer->PixelsPerUnit();
    const glm::vec2 press{270, 300};
    h.PointerDown(press);
    h.Step();
    for (int i = 1; i <= 10; ++i) {
        h.PointerMove(press + glm::vec2(reach * static_cast<float>(i) / 10.0f, 0));
        h.Step();
    }
    h.Run(0.6f);
    EXPECT_GT(eye.forward().x, resting.x + 0.5f) << "turned toward the drag";
    // A full drag to the right should turn the eye halfway between +x and -z, where x is about
    // 0.71; two degrees are left for easing that hasn't quite settled.
    EXPECT_LT(engine::Mathf::Angle(eye.forward(), glm::normalize(Vector3(1, 0, -1))), 2.0f);
    h.PointerUp(press + glm::vec2(reach, 0));
    h.Step();
}

TEST_F(LivelySceneTest, TheWinnerDancesTheLoserGoesDownAndBothStandAtTheNextLoad) {
    // The level index is stored before the build, since the scene picks up its starting level from
    // the store.
    ASSERT_TRUE(store->SetInt(LevelManager::CurrentLevelKey, 2));
    BuildLively();
    auto* playerFigure = refs.player->gameObject().GetComponent<FigureAnimator>();
    auto* botFigure = refs.bot->gameObject().GetComponent<FigureAnimator>();
    StartLevel();
    PlayerBlast(WallBricks());
    EXPECT_EQ(playerFigure->CurrentState(), FigureAnimator::State::Dancing);
    EXPECT_EQ(botFigure->CurrentState(), FigureAnimator::State::Down);
    h.Run(1.0f);
    // Measures how far the body has turned from upright, whatever the axis. The second run
    // beforehand gives the fall time to play out.
    EXPECT_GT(engine::Rotation::Angle(refs.bot->_toDisable->transform().localRotation(), engine::Rotation::Identity()),
              70.0f) << "the bot lies on its side";

    // No step follows the press, so the reload itself must reset both figures. The second half
    // then swaps winner and loser, so each figure is seen in both poses.
    UIController::Instance()->ReplayBtnClickedEvent.Raise();
    EXPECT_EQ(playerFigure->CurrentState(), FigureAnimator::State::Moving);
    EXPECT_EQ(botFigure->CurrentState(), FigureAnimator::State::Moving);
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
    // Jumps to the third level, so its identifier in the log must come from the level loaded and
    // not from a count of starts.
    LevelManager::Instance()->SetCurrentLevelIndex(2);
    UIController::Instance()->OnLevelRestartBtnClick();
    h.Step();
    StartLevel();
    BotBlast(WallBricks());  // the third, lost

    std::vector<std::string> seen;
    // The file is read while the scene is still alive, so events must have reached it without
    // waiting for shutdown. Each line has to be a complete JSON object by itself, as parse throws
    // on anything else.
    for (const std::string& line : AnalyticsLines()) {
        const nlohmann::json event = nlohmann::json::parse(line);
        EXPECT_EQ(event["event"], "progression");
        seen.push_back(event["status"].get<std::string>() + " " + event["id"].get<std::string>());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"start Level_0", "complete Level_0", "start Level_1", "start Level_2",
                                              "fail Level_2"}));
}

}  // namespace

namespace {

// The autopilot through three levels of the lively scene, as `--headless --autoplay --levels 3`
// plays them: the first is won, and every level ends.
TEST_F(LivelySceneTest, TheAutopilotStillWinsTheFirstLevelAndPlaysThroughThree) {
    BuildLively();
    Autopilot pilot(h.scene(), refs);
    // The scene holds a plain pointer to a local object and outlives it, so the source is cleared
    // after the loop, ahead of the assertion that could leave the test early.
    h.scene().SetInputSource(&pilot);
    std::vector<std::string> ends;
    GameManager::Instance()->LevelCompletedEvent.Subscribe([&](int i) { ends.push_back("won " + std::to_string(i)); });
    GameManager::Instance()->LevelFailEvent.Subscribe([&](int i) { ends.push_back("lost " + std::to_string(i)); });
    // At 60 steps per second, 60 * 600 is 36,000 frames, or ten minutes of game time. The loop
    // stops early at the third ending, won or lost.
    for (int frame = 0; frame < 60 * 600 && ends.size() < 3; ++frame) h.Step();
    h.scene().SetInputSource(nullptr);
    ASSERT_EQ(ends.size(), 3u) << "three levels end within ten minutes";
    EXPECT_EQ(ends.front(), "won 0");
}

}  // namespace
