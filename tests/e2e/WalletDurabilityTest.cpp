#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/EconomyTuning.h"
#include "e2e/EconomySceneFixture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"
#include "engine/ui/UiButton.h"
#include "game/ui/LevelUpPanelHandler.h"
#include "support/SceneHarness.h"

namespace {

using testing_support::EconomyWorld;
using testing_support::SceneHarness;

const LevelManifest& Manifest() {
    static const LevelManifest manifest = LevelManifest::Load(WALLOP_SOURCE_DIR "/assets/levels/levels.json");
    return manifest;
}

/// A run of the game over the store in folder: the scene with the economy, its first frame stepped.
struct GameRun {
    // The store is declared before the harness and the world, so it is opened first and destroyed
    // last, after the scene that uses it.
    explicit GameRun(const std::filesystem::path& folder) : store(engine::KeyValueStore::Open(folder)) {
        // This has to come before the build: the economy is not handed a store, so it can only
        // find its saved balance through the current one.
        engine::KeyValueStore::SetCurrent(store.get());
        world = EconomyWorld::Build(h.scene(), Manifest());
        h.Step();
    }
    // Runs before the members are destroyed, so the global pointer never refers to a closed store.
    ~GameRun() { engine::KeyValueStore::SetCurrent(nullptr); }
    PlayerCoinManager& wallet() const { return *world.economy.wallet; }
    void StartLevel() {
        // Press and release get a frame each, so the scene sees both edges of the tap.
        h.PointerDown({270, 400});
        h.Step();
        h.PointerUp({270, 400});
        h.Step();
    }

    std::unique_ptr<engine::KeyValueStore> store;
    SceneHarness h{1.0f / 60.0f};
    EconomyWorld world;
};

/// What the player does before the game dies; `report` sends a balance to the test.
using Session = std::function<void(GameRun&, const std::function<void(int32_t)>& report)>;

/// Plays the session in a child process over folder, and kills it with SIGKILL once `killAfter`
/// balances are reported (or when it ends its session). Returns the last balance it reported.
int32_t PlayThenKill(const std::filesystem::path& folder, const Session& session, int32_t killAfter) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        GameRun run(folder);
        session(run, [&](int32_t balance) {
            if (write(fds[1], &balance, sizeof balance) != sizeof balance) _exit(4);
        });
        const int32_t done = -1;
        if (write(fds[1], &done, sizeof done) != sizeof done) _exit(4);
        for (;;) pause();
    }
    close(fds[1]);
    int32_t balance = 0, last = -1, reported = 0;
    bool killed = false;
    while (read(fds[0], &balance, sizeof balance) == sizeof balance) {
        if (balance >= 0) {
            last = balance;
            ++reported;
        }
        if (!killed && (balance < 0 || reported >= killAfter)) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game ended on its own: " << status;
    return last;
}

/// The balance the next run starts with.
int NextRunBalance(const std::filesystem::path& folder) {
    GameRun run(folder);
    return run.wallet().TotalCoins();
}

struct Case {
    const char* name;
    Session session;
    int expected;  // after 100 stored coins
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class WalletDurability : public ::testing::TestWithParam<Case> {};

TEST_P(WalletDurability, TheNextRunStartsWithEveryCoinCredited) {
    engine::store_test::TempFolder folder;
    {
        // The inner scope closes this store before the child opens the folder.
        auto store = engine::KeyValueStore::Open(folder.path());
        ASSERT_TRUE(store->SetString(kWalletStoreKey, "_totalCoins!100;"));
    }
    // These sessions report no balance, so the limit is never reached and the kill follows the end
    // marker.
    PlayThenKill(folder.path(), GetParam().session, 1 << 30);
    EXPECT_EQ(NextRunBalance(folder.path()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Economy, WalletDurability,
    ::testing::Values(Case{"AGain", [](GameRun& run, auto&) { run.wallet().AddCoins(40); }, 140},
                      Case{"APurchaseIsRefundedWithItsUpgrade",
                           [](GameRun& run, auto&) {
                               run.wallet().AddCoins(40);
                               ASSERT_TRUE(run.world.Buy(0));
                               ASSERT_EQ(run.wallet().TotalCoins(), 120);
                           },
                           140},
                      Case{"ARestartAfterAPurchase",
                           [](GameRun& run, auto&) {
                               ASSERT_TRUE(run.world.Buy(1));
                               run.StartLevel();
                               UIController::Instance()->OnLevelRestartBtnClick();
                               run.h.Step();
                               ASSERT_EQ(run.wallet().TotalCoins(), 100);
                           },
                           100},
                      Case{"AGainAfterAPurchaseKeepsIt",
                           [](GameRun& run, auto&) {
                               ASSERT_TRUE(run.world.Buy(0));
                               run.wallet().AddCoins(110);  // a level-end reward after playing with it
                           },
                           190}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

/// The first level (no bot) won with 12 bricks of the player's, then `frames` more frames played.
void WinTheFirstLevel(GameRun& run, int frames) {
    run.StartLevel();
    run.world.game.player->_ballController->HitBrickWallEvent.Raise(12);
    run.h.Step();
    LevelCompleteDetector::Instance()->TestCompleteEvent();
    for (int i = 0; i < frames; ++i) run.h.Step();
}

// A won level's reward survives a kill anywhere between the decision and its panel's payment, and is
// paid once: at the panel, or at the next start if the panel never paid it.
TEST(WalletDurability, AWonLevelsRewardIsPaidOnceWhereverTheGameIsKilled) {
    const int reward = economytuning::kLevelReward + 12;
    struct Kill {
        const char* when;
        int frames;  // after the decision; the panel opens at 3 s and can be pressed some 1.2 s later
        bool collect;
    };
    for (const Kill& kill : {Kill{"at the decision", 0, false}, Kill{"with the panel open", 250, false},
                             Kill{"after the panel paid", 250, true}}) {
        SCOPED_TRACE(kill.when);
        engine::store_test::TempFolder folder;
        {
            auto store = engine::KeyValueStore::Open(folder.path());
            ASSERT_TRUE(store->SetString(kWalletStoreKey, "_totalCoins!100;"));
        }
        PlayThenKill(
            folder.path(),
            [&](GameRun& run, auto&) {
                WinTheFirstLevel(run, kill.frames);
                if (!kill.collect) return;
                auto* panel = run.h.scene().FindObjectOfType<LevelUpPanelHandler>(true);
                ASSERT_TRUE(panel->_nextLevelButton->interactable());
                panel->OnNextLevelBtnClick();
                for (int i = 0; i < 240; ++i) run.h.Step();
                ASSERT_EQ(run.wallet().TotalCoins(), 100 + reward) << "paid by the panel";
            },
            1 << 30);
        EXPECT_EQ(NextRunBalance(folder.path()), 100 + reward);
        EXPECT_EQ(NextRunBalance(folder.path()), 100 + reward) << "paid once, not at every start";
        auto store = engine::KeyValueStore::Open(folder.path());
        EXPECT_EQ(store->GetInt(LevelManager::CurrentLevelKey), 1) << "the next level, as before";
    }
}

TEST(WalletDurability, AKillDuringGainsLosesNoCreditedCoin) {
    for (int32_t killAfter : {5, 40}) {
        engine::store_test::TempFolder folder;
        const int32_t last = PlayThenKill(
            folder.path(),
            [](GameRun& run, const std::function<void(int32_t)>& report) {
                for (;;) {
                    run.wallet().AddCoins(1);
                    report(run.wallet().TotalCoins());
                }
            },
            killAfter);
        ASSERT_GE(last, killAfter);
        const int next = NextRunBalance(folder.path());
        EXPECT_GE(next, last) << "every credit the player saw";
        // The child can die after a credit is stored but before it is reported: with 7 as the last
        // report, the next run may hold 8.
        EXPECT_LE(next, last + 1) << "at most the one under way when the game died";
    }
}

}  // namespace
