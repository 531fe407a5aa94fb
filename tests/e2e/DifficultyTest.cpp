#include <gtest/gtest.h>

#include "app/scene/ThrowTuning.h"
#include "e2e/GameSceneFixture.h"
#include "game/ball/BallController.h"
#include "game/ball/BasketScaler.h"
#include "game/bot/BotThrowingVectorProvider.h"
#include "game/flow/GameDifficultyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelManager.h"
#include "game/flow/TimeScaleController.h"
#include "game/input/MouseInputController.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"

namespace {

using testing_support::GameSceneTest;

/// Difficulty by level on the real scene, with the normal speed running from 1 to 1.5.
class Difficulty : public GameSceneTest {
protected:
    void SetUp() override {
        Build();
        refs = lastRefs;
        h.scene().FindObjectOfType<TimeScaleController>()->_normalTimeScaleRange = {1.0f, 1.5f};
    }
    /// Loads a level as the restart button does and starts play.
    void Play(int index) {
        LevelManager::Instance()->SetCurrentLevelIndex(index);
        UIController::Instance()->OnLevelRestartBtnClick();
        TapScreen();
    }
    /// A short drag and its release: the aim ends at the level's normal speed.
    void AimAndLetGo() {
        const glm::vec2 at(270, 300);
        h.PointerDown(at);
        h.Step();
        h.PointerUp(at);
        h.Step();
    }
    float Scale() { return h.scene().time().timeScale(); }
    float Bot() { return h.scene().FindObjectOfType<BotThrowingVectorProvider>(true)->Difficulty(); }
};

TEST_F(Difficulty, EachLevelSetsTheBotTheBasketAndTheNormalSpeed) {
    struct Case {
        int index;
        float speed;
        float bot;
        float basketScale;  // 1 to 1.25 at full basket factor (index 7)
    };
    const Case cases[] =
        {
            {0, 1.0f, 0.0f, 1.0f},    {1, 1.2f, 0.1f, 1.0375f}, {2, 1.4f, 0.2f, 1.075f},
            {3, 1.5f, 0.3f, 1.1125f}, {4, 1.5f, 0.4f, 1.15f},   {10, 1.5f, 1.0f, 1.25f},
            {14, 1.5f, 1.0f, 1.25f},  // past the curve's top, on a level without its own bot difficulty
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Play(c.index);
        EXPECT_NEAR(Bot(), c.bot, 1e-5f);
        EXPECT_NEAR(refs.basket->localScale().x, c.basketScale, 1e-5f);
        AimAndLetGo();
        EXPECT_NEAR(Scale(), c.speed, 1e-5f);
    }
}

TEST_F(Difficulty, ANewLevelKeepsTheOldSpeedUntilTheFirstRelease) {
    Play(2);
    AimAndLetGo();
    ASSERT_NEAR(Scale(), 1.4f, 1e-5f);
    LevelManager::Instance()->SetCurrentLevelIndex(3);
    UIController::Instance()->OnLevelRestartBtnClick();  // level 3 loads behind the menu
    EXPECT_NEAR(Bot(), 0.3f, 1e-5f);
    EXPECT_NEAR(Scale(), 1.4f, 1e-5f) << "the loaded level's speed waits for a normal step";
    h.Run(1.0f);
    EXPECT_NEAR(Scale(), 1.4f, 1e-5f);
    TapScreen();  // the first touch closes the menu; its lift is the level's first release
    AimAndLetGo();
    EXPECT_NEAR(Scale(), 1.5f, 1e-5f);
}

// A level's own levers from the manifest replace the curve's on that level only.
class LevelLevers : public Difficulty {
protected:
    void SetUp() override {}
    static const LevelManifest& Levered() {
        static const LevelManifest manifest = [] {
            LevelManifest copy = GameSceneTest::Manifest();
            copy.levels[3].botDifficulty = 0.9f;
            copy.levels[3].speed = 1.1f;
            copy.levels[3].basketsToWin = 1;
            return copy;
        }();
        return manifest;
    }
};

TEST_F(LevelLevers, ReplaceTheCurveOnTheirLevelOnly) {
    engine::Random::Seed(kSeed);
    refs = BuildGameScene(h.scene(), Levered());
    h.Step();
    h.scene().FindObjectOfType<TimeScaleController>()->_normalTimeScaleRange = {1.0f, 1.5f};
    const auto& curve = *h.scene().FindObjectOfType<GameDifficultyController>();
    const LevelCompleteDetector& judge = *LevelCompleteDetector::Instance();

    Play(2);
    EXPECT_NEAR(Bot(), curve._deltaDifficultyPerLevel * 2, 1e-5f);
    EXPECT_EQ(judge.BallsCountForWin(), throwtuning::kBallsCountForWin);
    AimAndLetGo();
    EXPECT_NEAR(Scale(), std::min(1.5f, 1.0f + 0.5f * curve._deltaTimeScaleDifficultyPerLevel * 2), 1e-5f);
    Play(3);
    EXPECT_NEAR(Bot(), 0.9f, 1e-5f);
    AimAndLetGo();
    EXPECT_NEAR(Scale(), 1.1f, 1e-5f);
    ASSERT_EQ(judge.BallsCountForWin(), 1);
    refs.player->_ballController->PassedThroughBasketEvent.Raise();
    h.Step();
    EXPECT_EQ(GameManager::Instance()->Phase(), GamePhase::Won) << "one pass wins this level";
    LevelManager::Instance()->SetCurrentLevelIndex(4);
    LevelManager::Instance()->LoadCurrentLevel();
    EXPECT_NEAR(Bot(), curve._deltaDifficultyPerLevel * 4, 1e-5f) << "the next load is the curve's again";
    EXPECT_EQ(judge.BallsCountForWin(), throwtuning::kBallsCountForWin);
}

TEST_F(LevelLevers, GiveWayToTheCurvePastTheEnd) {
    // Every level carries its own levers, so whichever one the pick past the end plays has them.
    static const LevelManifest levered = [] {
        LevelManifest copy = GameSceneTest::Manifest();
        for (auto& level : copy.levels) {
            level.botDifficulty = 0.3f;
            level.speed = 1.1f;
            level.basketsToWin = 1;
        }
        return copy;
    }();
    engine::Random::Seed(kSeed);
    refs = BuildGameScene(h.scene(), levered);
    h.Step();
    h.scene().FindObjectOfType<TimeScaleController>()->_normalTimeScaleRange = {1.0f, 1.5f};
    const int pastTheEnd = static_cast<int>(levered.levels.size()) + 3;

    Play(pastTheEnd - 3 - 1);  // the last authored level plays at its own
    EXPECT_NEAR(Bot(), 0.3f, 1e-5f);
    AimAndLetGo();
    EXPECT_NEAR(Scale(), 1.1f, 1e-5f);
    Play(pastTheEnd);
    ASSERT_TRUE(LevelManager::Instance()->LoadedPastTheEnd());
    EXPECT_NEAR(Bot(), 1.0f, 1e-5f) << "the curve's top";
    AimAndLetGo();
    EXPECT_NEAR(Scale(), 1.5f, 1e-5f);
    EXPECT_EQ(LevelCompleteDetector::Instance()->BallsCountForWin(), 1) << "the level's own rule still";
}

}  // namespace
