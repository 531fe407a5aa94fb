#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "e2e/GameSceneFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ball/ControlForceIndicator.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/input/MouseInputController.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"

namespace {

using testing_support::GameSceneTest;

/// The player's aim on the real scene, through the pointer: slow motion and the arrow.
class Aim : public GameSceneTest {
protected:
    void SetUp() override {
        Build();
        refs = lastRefs;
        TapScreen();  // the menu goes; play starts
        arrow = h.scene().FindObjectOfType<ControlForceIndicator>(true)->_arrowRenderer;
        ASSERT_NE(arrow, nullptr);
        ASSERT_EQ(arrow->gameObject().name(), "Arrow");
    }
    glm::vec2 Centre() { return {h.scene().screen().width * 0.5f, 300.0f}; }
    glm::vec2 Pixel(glm::vec2 units) { return Centre() + units * refs.pointer->PixelsPerUnit(); }
    float Scale() { return h.scene().time().timeScale(); }
    void Press() {
        h.PointerDown(Centre());
        h.Step();
    }
    void MoveTo(glm::vec2 units) {
        h.PointerMove(Pixel(units));
        h.Step();
    }
    void Lift(glm::vec2 units) {
        h.PointerUp(Pixel(units));
        h.Step();
    }
    float ArrowHeight() const { return arrow->size().y; }
    float ArrowAngle() const {
        const glm::vec3 up = arrow->transform().parent()->TransformDirection({0, 1, 0});
        return glm::degrees(std::atan2(-up.x, up.y));
    }

    engine::SpriteRenderer* arrow = nullptr;
};

TEST_F(Aim, APressSlowsTimeAndShowsTheArrowTheLiftRestoresBoth) {
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(arrow->enabled()) << "hidden before the first aim";
    Press();
    EXPECT_FLOAT_EQ(Scale(), 0.2f);
    EXPECT_TRUE(arrow->enabled());
    MoveTo({0.6f, 0.8f});
    Lift({0.6f, 0.8f});
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the first level's normal speed";
    EXPECT_FALSE(arrow->enabled());
}

TEST_F(Aim, SlowMotionIsOnGameTimeAFifthOfRealTime) {
    Press();
    const double gameStart = h.scene().time().timeAsDouble();
    h.Run(3.0f);  // holding the finger down for three real seconds
    EXPECT_NEAR(h.scene().time().timeAsDouble() - gameStart, 0.6, 0.03);
}

struct LevelEnd {
    const char* name;
    void (*end)();
};
void PrintTo(const LevelEnd& c, std::ostream* os) {
    *os << c.name;
}

class AimEnded : public Aim, public ::testing::WithParamInterface<LevelEnd> {};

// Whatever ends the level while the player aims, play goes back to normal speed at once, so the
// panels' waits never run slowed.
TEST_P(AimEnded, ByAFailureAWinOrARestartEndsSlowMotion) {
    Press();
    MoveTo({0.3f, 0.3f});
    ASSERT_FLOAT_EQ(Scale(), 0.2f);
    GetParam().end();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, AimEnded,
    ::testing::Values(LevelEnd{"failure", [] { LevelCompleteDetector::Instance()->TestFailEvent(); }},
                      LevelEnd{"win", [] { LevelCompleteDetector::Instance()->TestCompleteEvent(); }},
                      LevelEnd{"restart", [] { UIController::Instance()->OnLevelRestartBtnClick(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Aim, ARestartHidesTheArrowUntilTheNextPress) {
    Press();
    MoveTo({0.3f, 0.3f});
    UIController::Instance()->OnLevelRestartBtnClick();
    EXPECT_FALSE(arrow->enabled());
}

TEST_F(Aim, TheArrowPointsAlongTheDragAndGrowsWithIt) {
    Press();
    const float minimal = ArrowHeight();
    MoveTo({0.0f, 0.05f});  // inside the dead zone: nothing moves yet
    EXPECT_FLOAT_EQ(ArrowHeight(), minimal);
    MoveTo({0.0f, 1.0f});
    EXPECT_NEAR(ArrowHeight(), minimal + 1.0f, 1e-4f);
    EXPECT_NEAR(ArrowAngle(), 0.0f, 0.1f);
    MoveTo({-0.5f, 0.5f});  // up and to the left: a quarter turn counter-clockwise, halfway
    EXPECT_NEAR(ArrowAngle(), 45.0f, 0.1f);
    EXPECT_NEAR(ArrowHeight(), minimal + std::sqrt(0.5f), 1e-4f);
    Lift({-0.5f, 0.5f});
    // The next press shows the arrow as it was left, until the new drag leaves the dead zone.
    h.Run(3.0f);
    Press();
    EXPECT_TRUE(arrow->enabled());
    EXPECT_NEAR(ArrowAngle(), 45.0f, 0.1f);
    EXPECT_NEAR(ArrowHeight(), minimal + std::sqrt(0.5f), 1e-4f);
}

}  // namespace
