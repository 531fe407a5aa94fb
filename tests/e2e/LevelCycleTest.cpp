#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/Autopilot.h"
#include "e2e/GameSceneFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLabel.h"
#include "game/ball/BallController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelDataProvider.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/ui/AbstractPopup.h"
#include "game/ui/LevelProgressController.h"
#include "game/ui/MainMenuPopup.h"
#include "game/ui/UIController.h"
#include "game/walls/WallCubeCreator.h"

namespace {

using testing_support::GameSceneTest;

/// The level cycle of the real scene as a player meets it, over several levels in one run: every
/// level event, and every panel and menu as it opens, with the game and real clocks at that moment.
class LevelCycle : public GameSceneTest {
protected:
    struct Moment {
        std::string what;
        double game;
        double real;
    };

    /// Builds the scene at a stored level and starts recording.
    void Start(int storedLevel) {
        ASSERT_TRUE(store->SetInt("CurrentLevel", storedLevel));
        Build();
        refs = lastRefs;
        manager = GameManager::Instance();
        levels = LevelManager::Instance();
        ui = UIController::Instance();
        detector = h.scene().FindObjectOfType<LevelCompleteDetector>();
        bar = h.scene().FindObjectOfType<LevelProgressController>();
        manager->LevelStartEvent.Subscribe([this](int i) { Note("start " + std::to_string(i)); });
        manager->LevelCompletedEvent.Subscribe([this](int i) {
            Note("completed " + std::to_string(i) + (detector->_isDispatchedFinishEvent ? " by bricks" : ""));
        });
        manager->LevelFailEvent.Subscribe([this](int i) { Note("fail " + std::to_string(i)); });
        manager->LevelReplayEvent.Subscribe([this](int i) { Note("replay " + std::to_string(i)); });
        manager->LevelRestartEvent.Subscribe([this](int i) { Note("restart " + std::to_string(i)); });
        levels->LevelLoadedEvent.Subscribe([this](int i) { Note("loaded " + std::to_string(i)); });
        levels->NextLevelLoadedEvent.Subscribe([this](int i) {
            Note("next loaded " + std::to_string(i) + " with " + std::to_string(WallBricks()) + " bricks");
        });
        menuShown = Menu().IsShown();
    }

    void Note(const std::string& what) {
        moments.push_back({what, h.scene().time().timeAsDouble(), h.scene().time().unscaledTimeAsDouble()});
    }
    /// One frame; a panel or the menu that opened in it is noted after the frame's events.
    void Step() {
        h.Step();
        Edge(menuShown, Menu().IsShown(),
             [this] { return "menu " + Label() + " bar " + std::to_string(bar->GetProgress()); });
        Edge(levelUpShown, ui->_levelUpPanelHandler->IsShown(), [] { return std::string("level-up panel"); });
        Edge(gameOverShown, ui->_gameOverPanelHandler->IsShown(),
             [] { return std::string("game-over panel"); });
    }
    void Edge(bool& was, bool is, const std::function<std::string()>& what) {
        if (is && !was) Note(what());
        was = is;
    }
    /// Steps until `done` holds, for at most `seconds` of real time; false if it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = h.scene().time().unscaledTimeAsDouble() + seconds;
        while (!done()) {
            if (h.scene().time().unscaledTimeAsDouble() > end) return false;
            Step();
        }
        return true;
    }
    bool Saw(const std::string& what) const {
        for (const Moment& m : moments)
            if (m.what == what) return true;
        return false;
    }
    size_t Count(const std::string& what) const {
        size_t n = 0;
        for (const Moment& m : moments) n += m.what == what;
        return n;
    }
    /// The last moment so named.
    const Moment& Last(const std::string& what) const {
        for (auto it = moments.rbegin(); it != moments.rend(); ++it)
            if (it->what == what) return *it;
        static const Moment none{"none", -1.0, -1.0};
        return none;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Moment& m : moments) names.push_back(m.what);
        return names;
    }

    MainMenuPopup& Menu() { return *h.scene().FindObjectOfType<MainMenuPopup>(true); }
    std::string Label() {
        engine::GameObject* level = h.scene().Find("Level");
        return level ? level->GetComponent<engine::UiLabel>()->text() : "(no label)";
    }
    int WallBricks() { return h.scene().FindObjectOfType<WallCubeCreator>()->GetTotalBrickCount(); }
    static int OpaquePixels(int levelIndex) {
        const engine::Texture& picture = *Manifest().levels[static_cast<size_t>(levelIndex)].picture;
        int count = 0;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y) count += picture.GetPixel(x, y).a > 0.5f;
        return count;
    }
    /// Taps and waits go through Step, so that nothing opens unseen.
    void Touch(glm::vec2 at) {
        h.PointerDown(at);
        Step();
        h.PointerUp(at);
        Step();
    }
    void TouchMiddle() { Touch({270, 400}); }
    void Wait(double seconds) {
        const double end = h.scene().time().unscaledTimeAsDouble() + seconds - 1e-6;
        while (h.scene().time().unscaledTimeAsDouble() < end) Step();
    }
    bool RestartShown() { return ui->_levelRestartBtn->activeSelf(); }
    void PressRestart() {
        Touch(ui->_levelRestartBtn->GetComponent<engine::RectTransform>()->screenRect().center);
    }
    /// The bar of the level being played: both sides' bricks over the bricks the level needs.
    float ExpectedBar() {
        const float down = static_cast<float>(refs.playerBricks->GetDemolishedBrickCount() +
                                              refs.botBricks->GetDemolishedBrickCount());
        const float needed = static_cast<float>(detector->_totalBrickCountToDemolish) *
                             levels->GetDemolishPercentToCompleteLevel() / 100.0f;
        return std::min(down / needed, 1.0f);
    }

    GameManager* manager = nullptr;
    LevelManager* levels = nullptr;
    UIController* ui = nullptr;
    LevelCompleteDetector* detector = nullptr;
    LevelProgressController* bar = nullptr;
    std::vector<Moment> moments;
    bool menuShown = false;
    bool levelUpShown = false;
    bool gameOverShown = false;
};

// Two levels won in a row by real throws, each decided by the brick race: the second can only be
// won if loading it reopened the race that the first closed.
TEST_F(LevelCycle, AWinLoadsTheNextLevelWhichCanBeWonInTurn) {
    Start(0);
    // Panels wait on game time: at half speed after a win, three game seconds are six real ones.
    manager->LevelCompletedEvent.Subscribe([this](int won) {
        EXPECT_EQ(store->GetInt("CurrentLevel", -1), won + 1) << "stored at the win";
        EXPECT_EQ(levels->CurrentLevelIndex(), won) << "the index moves on with the next level only";
        EXPECT_FALSE(RestartShown()) << "a decided level offers no restart";
        EXPECT_FLOAT_EQ(bar->GetProgress(), 1.0f) << "a won level's bar is full";
        h.scene().time().SetTimeScale(0.5f);
    });
    manager->LevelStartEvent.Subscribe([this](int) { EXPECT_FLOAT_EQ(bar->GetProgress(), 0.0f); });
    Autopilot pilot(h.scene(), refs, 1);
    h.scene().SetInputSource(&pilot);

    bool checkedBar = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Mid-level, the bar shows the share of the bricks needed, not of the whole wall.
            if (!checkedBar && manager->IsGameStarted() && ExpectedBar() > 0.3f) {
                EXPECT_NEAR(bar->GetProgress(), ExpectedBar(), 1e-5f);
                checkedBar = true;
            }
            return Count("start 2") == 1;
        },
        600.0))
        << testing::PrintToString(Names());
    h.scene().SetInputSource(nullptr);
    EXPECT_TRUE(checkedBar);

    const std::vector<std::string> expected = {
        "start 0",
        "completed 0 by bricks",
        "level-up panel",
        "loaded 1",
        "next loaded 1 with " + std::to_string(OpaquePixels(1)) + " bricks",
        "menu Lv. 2 bar 0.000000",
        "start 1",
        "completed 1 by bricks",
        "level-up panel",
        "loaded 2",
        "next loaded 2 with " + std::to_string(OpaquePixels(2)) + " bricks",
        "menu Lv. 3 bar 0.000000",
        "start 2",
    };
    EXPECT_EQ(Names(), expected);
    for (const char* won : {"completed 0 by bricks", "completed 1 by bricks"}) {
        SCOPED_TRACE(won);
        const size_t at = static_cast<size_t>(&Last(won) - moments.data());
        ASSERT_LT(at + 1, moments.size());
        const Moment& panel = moments[at + 1];
        EXPECT_NEAR(panel.game - moments[at].game, 3.0, 1.0 / 120 + 1e-6) << "three seconds of game time";
        EXPECT_NEAR(panel.real - moments[at].real, 6.0, 1.0 / 60 + 1e-6) << "at half speed";
    }
    EXPECT_EQ(levels->CurrentLevelIndex(), 2);
    EXPECT_EQ(store->GetInt("CurrentLevel", -1), 2);
}

// The bot alone knocks the star down: the player loses, the panel follows, the same level comes
// back behind the menu, and it can be lost again.
TEST_F(LevelCycle, ALossReplaysTheSameLevelWhichCanBeDecidedAgain) {
    Start(2);
    manager->LevelFailEvent.Subscribe([this](int) {
        EXPECT_FALSE(ui->_gameOverPanelHandler->IsShown()) << "the panel follows the event";
        EXPECT_FALSE(RestartShown());
        EXPECT_FALSE(manager->IsGameStarted());
        EXPECT_EQ(store->GetInt("CurrentLevel", -1), 2) << "a loss stores nothing";
    });
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        TouchMiddle();
        ASSERT_TRUE(RunUntil([&] { return ui->_gameOverPanelHandler->IsShown(); }, 600.0))
            << testing::PrintToString(Names());
        const Moment& fail = Last("fail 2");
        const Moment& panel = Last("game-over panel");
        EXPECT_NEAR(panel.game - fail.game, 0.1, 1.0 / 60 * 1.25 + 1e-6)
            << "the panel's short delay, in game time";
        Wait(0.5);
        ui->_gameOverPanelHandler->Hide();  // the panel's sequence ends
        Step();
        EXPECT_FLOAT_EQ(bar->GetProgress(), 0.0f);
    }
    const std::vector<std::string> expected = {
        "start 2", "fail 2", "game-over panel", "replay 2", "loaded 2", "menu Lv. 3 bar 0.000000",
        "start 2", "fail 2", "game-over panel", "replay 2", "loaded 2", "menu Lv. 3 bar 0.000000",
    };
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(levels->CurrentLevelIndex(), 2);
}

TEST_F(LevelCycle, RestartDuringPlayReloadsTheLevelAndTheNextAttemptCanBeWon) {
    Start(0);
    TouchMiddle();
    refs.playerBricks->_ballController->HitBrickWallEvent.Raise(10);  // a good first throw
    Step();
    ASSERT_TRUE(RestartShown());
    PressRestart();
    Step();
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"start 0", "restart 0", "loaded 0", "menu Lv. 1 bar 0.000000"}));
    EXPECT_EQ(refs.playerBricks->GetDemolishedBrickCount(), 0);
    TouchMiddle();
    refs.playerBricks->_ballController->HitBrickWallEvent.Raise(OpaquePixels(0));
    ASSERT_TRUE(RunUntil([&] { return Saw("level-up panel"); }, 10.0)) << testing::PrintToString(Names());
    EXPECT_TRUE(Saw("completed 0 by bricks"));
}

// Between a win and its panel the level is decided: restart is hidden and a press where it was does
// nothing; the panel still opens on time.
TEST_F(LevelCycle, AfterAWinRestartDoesNothingAndThePanelOpens) {
    Start(0);
    TouchMiddle();
    const glm::vec2 restart =
        ui->_levelRestartBtn->GetComponent<engine::RectTransform>()->screenRect().center;
    detector->TestCompleteEvent();  // the basket race, say
    EXPECT_FALSE(RestartShown());
    EXPECT_FLOAT_EQ(bar->GetProgress(), 1.0f) << "whichever race won it, the level is done";
    Wait(1.0);
    Touch(restart);
    ui->OnLevelRestartBtnClick();  // even a click that got through
    ASSERT_TRUE(RunUntil([&] { return ui->_levelUpPanelHandler->IsShown(); }, 5.0));
    EXPECT_EQ(Names(), (std::vector<std::string>{"start 0", "completed 0", "level-up panel"}));
    EXPECT_FALSE(Menu().IsShown());
}

// A load from elsewhere while the panel waits: the panel is dropped, and the loaded level is played
// from its menu.
TEST_F(LevelCycle, ALoadCancelsALevelUpPanelStillWaiting) {
    Start(0);
    TouchMiddle();
    detector->TestCompleteEvent();
    Wait(1.0);
    levels->LoadLevel(0);
    EXPECT_FALSE(RunUntil([&] { return ui->_levelUpPanelHandler->IsShown(); }, 5.0))
        << "no panel over the new level";
    TouchMiddle();
    EXPECT_EQ(Names(), (std::vector<std::string>{"start 0", "completed 0", "loaded 0",
                                                 "menu Lv. 1 bar 0.000000", "start 0"}));
    EXPECT_TRUE(manager->IsGameStarted());
}

// An entry whose content could not be read keeps its place: play skips it, once, to the next.
TEST_F(LevelCycle, AWinBeforeALevelThatCannotBeBuiltGoesOnToTheOneAfter) {
    Start(0);
    h.scene().FindObjectOfType<LevelDataProvider>()->_levelData[1].levelTemplate = nullptr;
    TouchMiddle();
    refs.playerBricks->_ballController->HitBrickWallEvent.Raise(OpaquePixels(0));
    ASSERT_TRUE(RunUntil([&] { return ui->_levelUpPanelHandler->IsShown(); }, 10.0));
    engine::Handle<engine::GameObject> oldWall(h.scene().Find("Container"));
    ui->_levelUpPanelHandler->Hide();
    Step();
    EXPECT_EQ(h.log().Count("Level index 1 cannot be played; playing level index 2 instead"), 1u);
    EXPECT_FALSE(oldWall) << "the old wall is gone";
    EXPECT_EQ(levels->CurrentLevelIndex(), 2);
    EXPECT_EQ(WallBricks(), OpaquePixels(2));
    EXPECT_EQ(detector->_totalBrickCountToDemolish, OpaquePixels(2));
    EXPECT_TRUE(Saw("next loaded 2 with " + std::to_string(OpaquePixels(2)) + " bricks"));
    EXPECT_TRUE(Saw("menu Lv. 3 bar 0.000000"));
    TouchMiddle();
    refs.playerBricks->_ballController->HitBrickWallEvent.Raise(OpaquePixels(2));
    Step();
    EXPECT_TRUE(Saw("completed 2 by bricks")) << testing::PrintToString(Names());
    EXPECT_EQ(store->GetInt("CurrentLevel", -1), 3) << "progress goes on from the level played";
}

TEST_F(LevelCycle, AStoredLevelThatCannotBeBuiltStartsTheOneAfter) {
    ASSERT_TRUE(store->SetInt("CurrentLevel", 4));
    // The scene as the game builds it, with the fifth level's template building no Level.
    Build();
    auto* provider = h.scene().FindObjectOfType<LevelDataProvider>();
    provider->_levelData[4].levelTemplate = [](engine::Scene& s) -> engine::GameObject& {
        return s.CreateObject("Not A Level");
    };
    LevelManager::Instance()->LoadLevel(4);
    h.Step();
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 5);
    EXPECT_EQ(h.scene().Find("Level Container")->transform().childCount(), 1u)
        << "the copy without a Level is gone";
    EXPECT_EQ(h.scene().FindObjectOfType<WallCubeCreator>()->GetTotalBrickCount(), OpaquePixels(5));
    EXPECT_EQ(h.log().Count("Level index 4 cannot be played; playing level index 5 instead"), 1u);
}

// With only the first level playable, play past the end goes on with it.
TEST_F(LevelCycle, PastTheEndWithOnlyTheFirstLevelPlayablePlayGoesOnWithIt) {
    Start(0);
    auto* provider = h.scene().FindObjectOfType<LevelDataProvider>();
    for (size_t i = 1; i < provider->_levelData.size(); ++i) provider->_levelData[i].levelTemplate = nullptr;
    const int past = static_cast<int>(provider->_levelData.size());
    for (int i = 0; i < 3; ++i) {
        levels->LoadLevel(past + i);
        h.Step();
        EXPECT_EQ(WallBricks(), OpaquePixels(0));
    }
    EXPECT_EQ(h.log().Count("No level"), 0u);
    EXPECT_EQ(h.log().Count("cannot be played"), 0u) << "a pick past the end is always playable";
}

TEST_F(LevelCycle, WhenNoLevelCanBeBuiltTheWallIsEmptyAndSaysSo) {
    Start(0);
    auto* provider = h.scene().FindObjectOfType<LevelDataProvider>();
    for (LevelData& data : provider->_levelData) data.levelTemplate = nullptr;
    levels->LoadLevel(0);
    h.Step();
    EXPECT_EQ(WallBricks(), 0) << "no brick of the old wall left to knock down";
    EXPECT_EQ(detector->_totalBrickCountToDemolish, 0);
    EXPECT_EQ(h.log().Count("No level can be played from level index 0 on"), 1u);
}

}  // namespace
