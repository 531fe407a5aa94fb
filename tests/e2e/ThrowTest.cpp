#include <gtest/gtest.h>

#include "app/autoplay/Autopilot.h"
#include "app/scene/ThrowTuning.h"
#include "e2e/GameSceneFixture.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/input/MouseInputController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/ui/LevelProgressController.h"

namespace {

using testing_support::GameSceneTest;

class Throw : public GameSceneTest {
protected:
    void SetUp() override {
        Build();
        refs = lastRefs;
    }
    glm::vec2 Screen(const glm::vec3& world) {
        return glm::vec2(engine::Camera::Main(h.scene())->WorldToScreenPoint(world));
    }
    /// Press on the player, drag by `drag` (joystick units) over a few frames, let go.
    void Drag(const glm::vec3& drag) {
        const glm::vec2 from = Screen(refs.player->transform().position());
        const glm::vec2 to = from + glm::vec2(drag) * refs.pointer->PixelsPerUnit();
        h.PointerDown(from);
        h.Step(20);
        for (int i = 1; i <= 5; ++i) {
            h.PointerMove(glm::mix(from, to, i / 5.0f));
            h.Step();
        }
        h.PointerUp(to);
        h.Step();
    }
    float Progress() { return h.scene().FindObjectOfType<LevelProgressController>()->GetProgress(); }
};

TEST_F(Throw, AFullDragAtTheWallKnocksBricksLooseAndTheBarRises) {
    TapScreen();  // the menu goes; play starts
    ASSERT_TRUE(GameManager::Instance()->IsGameStarted());
    EXPECT_EQ(refs.playerBricks->GetDemolishedBrickCount(), 0);
    // Up and to the right from the player's spot toward the heart, at full length.
    Drag(glm::normalize(glm::vec3(0.62f, 0.78f, 0.0f)) * throwtuning::kJoystickLength);
    h.Run(2.0f);
    EXPECT_GT(refs.playerBricks->GetDemolishedBrickCount(), 3);
    EXPECT_GT(Progress(), 0.0f);
}

TEST_F(Throw, ADragInsideTheDeadZoneThrowsNothing) {
    TapScreen();
    Drag({0.05f, 0.05f, 0.0f});
    h.Run(2.0f);
    EXPECT_TRUE(refs.player->IsBallWithPlayer());
    EXPECT_EQ(refs.playerBricks->GetDemolishedBrickCount(), 0);
}

TEST_F(Throw, ACasualPlayerWinsTheFirstLevelAndTheNextIsStored) {
    Autopilot pilot(h.scene(), refs);
    h.scene().SetInputSource(&pilot);
    // The first level takes the casual autopilot a minute at the median, two at the 90th percentile.
    for (int frame = 0; frame < 60 * 240 && GameManager::Instance()->Phase() != GamePhase::Won; ++frame) h.Step();
    EXPECT_EQ(GameManager::Instance()->Phase(), GamePhase::Won) << "level 1 is won inside four minutes";
    EXPECT_EQ(store->GetInt("CurrentLevel", -1), 1);
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 0) << "the index moves on only with the next level";
}

}  // namespace
