#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/ball/BallController.h"
#include "game/flow/GameFlowFixture.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/WinAnimPlayer.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/player/PlayerScoreManager.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;

/// One side's ball and its two counters; the ball's events stand in for blasts and passes.
struct Side {
    BallController* ball = nullptr;
    PlayerScoreManager* baskets = nullptr;
    PlayerDemolishScoreManager* bricks = nullptr;

    static Side Build(engine::Scene& s, const char* name) {
        Side side;
        GameObject& ball = s.CreateObject(name);
        side.ball = &ball.AddComponent<BallController>();
        GameObject& counters = s.CreateObject(std::string(name) + " Counters");
        side.baskets = &counters.AddComponent<PlayerScoreManager>();
        side.baskets->_ballController = side.ball;
        side.bricks = &counters.AddComponent<PlayerDemolishScoreManager>();
        side.bricks->_ballController = side.ball;
        return side;
    }
    void Bricks(int count) const { ball->HitBrickWallEvent.Raise(count); }
    void Passes(int count) const {
        for (int i = 0; i < count; ++i) ball->PassedThroughBasketEvent.Raise();
    }
};

/// The detector watching both sides, its outcomes recorded as "win", "lose" and progress values.
/// The game's flow around it is in play once its first frame has run, unless told otherwise; its
/// level manager watches a detector of its own, so the race's outcomes never end play here.
struct Race {
    explicit Race(bool playing = true) {
        h.scene().Instantiate([&](engine::Scene& s) -> GameObject& {
            GameObject& game = s.CreateObject("Game");
            player = Side::Build(s, "Player Ball");
            bot = Side::Build(s, "Bot Ball");
            GameObject& effects = s.CreateObject("Confetti");
            win = &effects.AddComponent<WinAnimPlayer>();
            confetti = &effects.AddComponent<engine::ParticleSystem>();
            win->_threeSources[1] = confetti;  // the other slots stay empty
            detector = &game.AddComponent<LevelCompleteDetector>();
            flow = flow_test::GameFlow::Build(s);
            manager = flow.manager;
            detector->_gameManager = manager;
            detector->_mainPlayerScoreManager = player.baskets;
            detector->_botScoreManager = bot.baskets;
            detector->_mainPlayerDemolishScoreManager = player.bricks;
            detector->_botDemolishScoreManager = bot.bricks;
            detector->_winAnimPlayer = win;
            detector->_ballsCountForWin = 3;
            return game;
        });
        h.Step();  // the flow's first run: the level's menu
        if (playing) flow.StartPlay();
        detector->LevelCompletedEvent.Subscribe([this] { outcomes.push_back("win"); });
        detector->LevelFailedEvent.Subscribe([this] { outcomes.push_back("lose"); });
        detector->LevelProgressUpdateEvent.Subscribe([this](float ratio) { progress.push_back(ratio); });
    }
    /// The wall a load leaves behind. Reopening the race is the load's own work, seen end to end
    /// (LevelCycle tests), so a fixture that reopened it here would hide a load that stopped doing so.
    void Wall(int bricks, float percent) { detector->Init(bricks, percent); }

    testing_support::SceneHarness h;
    Side player;
    Side bot;
    WinAnimPlayer* win = nullptr;
    engine::ParticleSystem* confetti = nullptr;
    LevelCompleteDetector* detector = nullptr;
    flow_test::GameFlow flow;
    GameManager* manager = nullptr;
    std::vector<std::string> outcomes;
    std::vector<float> progress;
};

using Outcomes = std::vector<std::string>;

TEST(LevelCompleteDetector, BrickRaceEndsAtTheLevelsShareAndTiesGoToThePlayer) {
    struct Case {
        int total;
        float percent;
        int player;
        int bot;
        Outcomes outcome;
    };
    const Case cases[] = {
        {200, 95, 189, 0, {}},        // 94.5 %
        {200, 95, 190, 0, {"win"}},   // exactly 95 %, in the same frame
        {200, 95, 95, 95, {"win"}},   // a tie
        {200, 95, 94, 96, {"lose"}},  //
        {200, 0, 0, 0, {"win"}},      // nothing to knock down: the first frame of play ends it
        {0, 50, 0, 0, {}},            // no wall: only the basket race can end it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.total << " bricks, " << c.percent << " %: " << c.player << " to " << c.bot);
        Race race;
        race.Wall(c.total, c.percent);
        race.h.Step();
        race.player.Bricks(c.player);
        race.bot.Bricks(c.bot);
        race.h.Step();
        EXPECT_EQ(race.outcomes, c.outcome);
        ASSERT_EQ(race.progress.size(), 2u);
        if (c.total == 0)
            EXPECT_TRUE(std::isnan(race.progress.back()));
        else
            EXPECT_FLOAT_EQ(race.progress.back(),
                            static_cast<float>(c.player + c.bot) / static_cast<float>(c.total));
    }
}

TEST(LevelCompleteDetector, BrickRaceDecidesOnceUntilRestarted) {
    Race race;
    race.Wall(100, 50);
    race.h.Step();  // the first frame of play
    race.player.Bricks(50);
    race.h.Step();
    race.bot.Bricks(40);  // loose bricks still falling, balls still flying
    race.h.Step(3);
    EXPECT_EQ(race.outcomes, (Outcomes{"win"}));
    EXPECT_TRUE(race.detector->_isDispatchedFinishEvent);
    race.Wall(100, 50);  // a new wall alone does not reopen the race
    race.h.Step();
    EXPECT_EQ(race.outcomes, (Outcomes{"win"}));
    race.detector->Restart();
    race.h.Step();
    EXPECT_EQ(race.outcomes, (Outcomes{"win", "win"})) << "open again, and still past the share";
}

TEST(LevelCompleteDetector, NothingIsJudgedOrReportedOutsidePlay) {
    Race race(false);
    race.Wall(10, 50);
    race.player.Bricks(10);
    race.player.Passes(3);
    race.bot.Passes(3);
    race.h.Step(3);
    EXPECT_TRUE(race.outcomes.empty());
    EXPECT_TRUE(race.progress.empty());
}

TEST(LevelCompleteDetector, ThirdBasketPassDecidesAtOnce) {
    struct Case {
        bool byPlayer;
        Outcomes outcome;
    };
    for (const Case& c : {Case{true, {"win"}}, Case{false, {"lose"}}}) {
        Race race;
        race.Wall(1000, 90);
        race.h.Step();
        const Side& side = c.byPlayer ? race.player : race.bot;
        side.Passes(2);
        EXPECT_TRUE(race.outcomes.empty());
        side.Passes(1);
        EXPECT_EQ(race.outcomes, c.outcome);
        EXPECT_EQ(race.confetti->isPlaying(), c.byPlayer);
        side.Passes(1);  // the fourth decides nothing
        EXPECT_EQ(race.outcomes, c.outcome);
    }
}

TEST(LevelCompleteDetector, AnyWinOfTheGamePlaysTheWinEffect) {
    Race race;
    race.h.Step();
    EXPECT_FALSE(race.confetti->isPlaying());
    race.manager->LevelCompletedEvent.Raise(0);
    EXPECT_TRUE(race.confetti->isPlaying());
}

}  // namespace
