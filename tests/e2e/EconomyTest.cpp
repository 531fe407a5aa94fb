/*
 * Plays the coin economy on the built game scene: what the wallet counts, stores and announces,
 * what won and lost levels pay, and how long purchases last. Each test seeds the store if it needs
 * to and then builds the scene, which loads the balance from it. Levels are ended by raising a
 * blast of the wall's whole brick count, so no ball has to fly. A gain is written to the store but
 * a purchase is not, and much of what is checked after a restart follows from that.
 */
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scene/EconomyTuning.h"
#include "e2e/EconomySceneFixture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "game/ball/BallSizeController.h"
#include "game/bot/BotArrowSizeUpgradeHandler.h"
#include "game/bot/BotJoystickController.h"
#include "game/economy/LevelReward.h"
#include "game/economy/UpgradeProvider.h"
#include "game/ui/LevelUpPanelHandler.h"
#include "toolkit/serialization/SerializationCenter.h"

namespace {

using testing_support::EconomySceneTest;
// The highest balance the wallet can hold, used to push gains against the limit.
constexpr int kTop = std::numeric_limits<int>::max();

/// Records the wallet's events in order, with their amounts.
std::vector<std::string>& Listen(PlayerCoinManager& wallet, std::vector<std::string>& events) {
    // The handlers keep a reference to the caller's vector, so it must outlive every wallet event
    // raised after this.
    wallet.CoinAddedEvent.Subscribe([&events](int n) { events.push_back("added " + std::to_string(n)); });
    wallet.CoinRemovedEvent.Subscribe([&events](int n) { events.push_back("removed " + std::to_string(n)); });
    wallet.CoinUpdatedEvent.Subscribe([&events] { events.push_back("updated"); });
    return events;
}

// ---- The wallet --------------------------------------------------------------------------------

TEST_F(EconomySceneTest, AGainIsStoredAtOnceThenAnnounced) {
    BuildWithEconomy();
    EXPECT_EQ(wallet->TotalCoins(), 0);
    std::vector<std::string> events;
    Listen(*wallet, events);
    std::string storedWhenAnnounced;
    // Reading the store inside the event catches a save that comes too late; a look after AddCoins
    // returns could not tell the order.
    wallet->CoinAddedEvent.Subscribe([&](int) { storedWhenAnnounced = StoredWallet(); });
    wallet->AddCoins(40);
    EXPECT_EQ(events, (std::vector<std::string>{"added 40", "updated"}));
    // A gain writes both fields, while the seeded entries carry just the first and still load.
    EXPECT_EQ(storedWhenAnnounced, "_totalCoins!40;_pendingReward!0;") << "stored before anyone hears of it";
    EXPECT_EQ(wallet->TotalCoins(), 40);
    EXPECT_EQ(wallet->PreviousTotalCoin(), 0);
    EXPECT_EQ(wallet->CollectedCoinsInLevel(), 40);
    wallet->AddCoins(25);
    // The previous total is the balance before the latest change, 40 here, whereas the level's
    // count adds up the gains, 40 + 25.
    EXPECT_EQ(wallet->PreviousTotalCoin(), 40);
    EXPECT_EQ(wallet->CollectedCoinsInLevel(), 65);
    LevelManager::Instance()->LoadCurrentLevel();
    EXPECT_EQ(wallet->CollectedCoinsInLevel(), 0) << "a level load starts the level's count again";
    EXPECT_EQ(wallet->TotalCoins(), 65);
}

/// Reads the balance when it first runs, as the coin counter does.
struct BalanceProbe : engine::Component {
    void Start() override { seen = PlayerCoinManager::Instance()->TotalCoins(); }
    // No balance is negative, so a probe that never ran cannot pass for one that read zero.
    int seen = -1;
};

TEST_F(EconomySceneTest, TheStoredBalanceIsLoadedBeforeAnyFirstRunReadsIt) {
    StoreBalance(250);
    // Made before the scene: its first run comes before everyone else's.
    auto& probe = h.scene().CreateObject("Probe").AddComponent<BalanceProbe>();
    BuildWithEconomy();
    EXPECT_EQ(probe.seen, 250);
    EXPECT_TRUE(wallet->IsLoaded());
    EXPECT_TRUE(world.economy.serializationCenter->IsLoaded());
    // No gain has happened yet, so the amount the restart returns to can come only from the load.
    StartLevel();
    PressRestart();
    EXPECT_EQ(wallet->TotalCoins(), 250) << "the restart's backup is the loaded balance";
}

TEST_F(EconomySceneTest, RestartGivesBackThePurchasesSinceTheLastGain) {
    StoreBalance(100);
    BuildWithEconomy();
    ASSERT_TRUE(Buy(0));
    ASSERT_TRUE(Buy(0));
    // The two purchases cost 20 and 30.
    EXPECT_EQ(wallet->TotalCoins(), 50);
    EXPECT_EQ(upgrades->GetLevel(0), 3);
    // This is still the seeded text, without the second field a gain would add, so buying wrote
    // nothing.
    EXPECT_EQ(StoredWallet(), "_totalCoins!100;") << "a purchase is refunded by a new run as by a restart";
    StartLevel();
    std::vector<std::string> events;
    Listen(*wallet, events);
    PressRestart();
    EXPECT_EQ(wallet->TotalCoins(), 100);
    EXPECT_EQ(wallet->PreviousTotalCoin(), 50) << "the counter counts up from what it showed";
    // A refund raises no "added" event, so listeners do not take it for a gain.
    EXPECT_EQ(events, std::vector<std::string>{"updated"});
    EXPECT_EQ(upgrades->GetLevel(0), 1);
    EXPECT_EQ(upgrades->GetPrice(0), 20);
    EXPECT_EQ(StoredWallet(), "_totalCoins!100;");

    // The gain moves the refund point from 100 to 140; the purchase of 20 then leaves 120, and the
    // restart returns to 140.
    wallet->AddCoins(40);
    ASSERT_TRUE(Buy(1));
    EXPECT_EQ(wallet->TotalCoins(), 120);
    StartLevel();
    PressRestart();
    EXPECT_EQ(wallet->TotalCoins(), 140) << "back to the balance after the gain, not before it";
    EXPECT_EQ(StoredWallet(), "_totalCoins!140;_pendingReward!0;");
    EXPECT_EQ(wallet->CollectedCoinsInLevel(), 0);
}

TEST_F(EconomySceneTest, APurchaseIsRefusedWhenShortAndTakesTheLastCoin) {
    StoreBalance(100);
    BuildWithEconomy();
    std::vector<std::string> events;
    Listen(*wallet, events);
    // The wallet itself turns down a price above the balance and a negative one, with no event for
    // either.
    wallet->RemoveCoins(101);
    wallet->RemoveCoins(-5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(wallet->TotalCoins(), 100);
    EXPECT_TRUE(wallet->HasEnoughCoin(100));
    EXPECT_FALSE(wallet->HasEnoughCoin(101));
    wallet->RemoveCoins(100);
    EXPECT_EQ(events, (std::vector<std::string>{"removed 100", "updated"}));
    EXPECT_EQ(wallet->TotalCoins(), 0);
    EXPECT_EQ(wallet->PreviousTotalCoin(), 100);
}

TEST_F(EconomySceneTest, GainsStopAtTheTopAndNeverGoBelowZero) {
    StoreBalance(kTop - 50);
    BuildWithEconomy();
    std::vector<std::string> events;
    Listen(*wallet, events);
    // Just 50 of the 100 fit, and the plain sum would overflow an int. The event has to carry the
    // 50 credited, not the 100 asked for.
    wallet->AddCoins(100);
    EXPECT_EQ(wallet->TotalCoins(), kTop);
    EXPECT_EQ(events, (std::vector<std::string>{"added 50", "updated"})) << "what was credited";
    EXPECT_EQ(StoredWallet(), "_totalCoins!" + std::to_string(kTop) + ";_pendingReward!0;");
    // At the top nothing is credited, so the level's count stays at 50.
    wallet->AddCoins(kTop);
    EXPECT_EQ(wallet->TotalCoins(), kTop);
    EXPECT_EQ(wallet->CollectedCoinsInLevel(), 50);
    // AddCoins accepts negative amounts, unlike RemoveCoins: the first brings the balance down to
    // exactly 0 and the second is held there.
    wallet->AddCoins(-kTop);
    wallet->AddCoins(-10);
    EXPECT_EQ(wallet->TotalCoins(), 0);
}

TEST_F(EconomySceneTest, TheDebugGiftGivesFromTheSeventhAskOnlyWhenSwitchedOn) {
    BuildWithEconomy();
    for (int i = 0; i < 8; ++i) wallet->AddMoneyForDebug(1000);
    EXPECT_EQ(wallet->TotalCoins(), 0) << "off in the shipped game";
    wallet->_hasDebugCoin = true;
    std::vector<int> totals;
    for (int i = 0; i < 8; ++i) {
        wallet->AddMoneyForDebug(1000);
        totals.push_back(wallet->TotalCoins());
    }
    // The eight asks made while it was off did not count, or the first one here would already pay.
    // Six give nothing, then the seventh and eighth give 1000 each.
    EXPECT_EQ(totals, (std::vector<int>{0, 0, 0, 0, 0, 0, 1000, 2000}));
}

// One stored text the wallet cannot read. The name becomes part of the test's name, so it must be
// unique and hold only letters and digits.
struct DamagedEntry {
    const char* name;
    const char* entry;
};
// GoogleTest finds this by the argument's type, so it has to stay in the same namespace; failures
// then show the case's name.
void PrintTo(const DamagedEntry& c, std::ostream* os) {
    *os << c.name;
}

class DamagedBalance : public EconomySceneTest, public ::testing::WithParamInterface<DamagedEntry> {};

TEST_P(DamagedBalance, StartsAtZeroWithTheEntrySetAside) {
    const std::string entry = GetParam().entry;
    ASSERT_TRUE(store->SetString(kWalletStoreKey, entry));
    BuildWithEconomy();
    EXPECT_EQ(wallet->TotalCoins(), 0);
    EXPECT_TRUE(wallet->IsLoaded());
    EXPECT_TRUE(world.economy.serializationCenter->IsLoaded()) << "the center's pass went on";
    const std::string copyKey =
        std::string(kWalletStoreKey) + std::string(engine::KeyValueStore::kUnreadableCopySuffix);
    EXPECT_EQ(store->GetString(copyKey), entry) << "kept as it was";
    // The damaged text is moved, not just copied, so the wallet's own key is free for the next
    // save.
    EXPECT_FALSE(store->HasKey(kWalletStoreKey));
    EXPECT_GE(h.log().Count(std::string(kWalletStoreKey)), 1u) << "the log names the entry";
    StartLevel();
    // The failed load must also leave a refund point of zero for the restart to return to.
    PressRestart();
    EXPECT_EQ(wallet->TotalCoins(), 0);
    wallet->AddCoins(10);
    EXPECT_EQ(StoredWallet(), "_totalCoins!10;_pendingReward!0;");
    EXPECT_EQ(store->GetString(copyKey), entry) << "a later gain leaves the copy alone";
}

// Each entry fails for its own reason: below zero, not a number, above the int limit of
// 2147483647, and no separator with a value after it.
INSTANTIATE_TEST_SUITE_P(Wallet, DamagedBalance,
                         ::testing::Values(DamagedEntry{"Negative", "_totalCoins!-50;"},
                                           DamagedEntry{"NotANumber", "_totalCoins!lots;"},
                                           DamagedEntry{"PastTheIntRange", "_totalCoins!99999999999;"},
                                           DamagedEntry{"NoValuePart", "_totalCoins;"}),
                         [](const ::testing::TestParamInfo<DamagedEntry>& info) {
                             return std::string(info.param.name);
                         });

// ---- Rewards -----------------------------------------------------------------------------------

TEST_F(EconomySceneTest, AWonLevelPaysTheBonusAndTheBricksAtTheEarningsItWasPlayedWith) {
    StoreBalance(100);
    BuildWithEconomy();
    ASSERT_TRUE(Buy(2));
    // The prices of 20 and 30 leave 50 coins, and each raise adds 25 %.
    ASSERT_TRUE(Buy(2));  // 150 %
    EXPECT_EQ(world.earningsHeader->text(), "150% Earnings");
    StartLevel();
    PlayerBlast(WallBricks());  // the heart's 106 bricks: won
    ASSERT_EQ(GameManager::Instance()->Phase(), GamePhase::Won);
    EXPECT_EQ(upgrades->GetLevel(2), 1) << "the level's end put the upgrade back";
    // The live amount is already back at the base of 70, yet the reward below must still use the
    // 150 % the level was played with.
    EXPECT_EQ(world.economy.coinPerLevelUp->CoinAmount(), 70);
    EXPECT_EQ(world.earningsHeader->text(), "100% Earnings");
    h.Run(3.5f);  // the level-up panel opens
    // The bonus is 70 × 1.5 = 105 and the bricks are 106 × 1.5 = 159.
    EXPECT_EQ(LevelReward::ForWin(*world.economy.coinPerLevelUp, *world.economy.coinPerDemolish), 105 + 159);
    const auto& panel = *h.scene().FindObjectOfType<LevelUpPanelHandler>(true);
    EXPECT_EQ(panel.CurrentReward(), 264) << "the panel pays what the level was played for";
    h.Run(1.5f);  // the bars and the reward settle
    // Tapping the button where it stands on the screen sends the payout through real input, not a
    // direct call.
    Tap(panel._nextLevelButton->gameObject().GetComponent<engine::RectTransform>()->screenRect().center);
    h.Run(4.0f);  // the coins fly to the counter; the panel closes on the next level behind the menu
    EXPECT_EQ(wallet->TotalCoins(), 50 + 264);
    ASSERT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 1);
    StartLevel();  // nothing bought this time
    PlayerBlast(WallBricks());
    ASSERT_EQ(GameManager::Instance()->Phase(), GamePhase::Won);
    // At 100 % the bonus is 70 and each brick pays one coin; earnings left over from the first
    // level would show here.
    EXPECT_EQ(LevelReward::ForWin(*world.economy.coinPerLevelUp, *world.economy.coinPerDemolish),
              70 + WallBricks())
        << "each level pays with its own earnings";
}

TEST_F(EconomySceneTest, BrickCoinsRoundTwiceTheRatioFirst) {
    BuildWithEconomy();
    CoinPerDemolish& bricks = *world.economy.coinPerDemolish;
    bricks._brickToCoinRatio = 1.5f;
    StartLevel();
    PlayerBlast(5);
    // Halves go to the even number. This case alone would also pass with plain rounding up, which
    // is why 4.5 follows.
    EXPECT_EQ(bricks.CoinAmount(), 8) << "7.5 to the even 8";
    // The load clears the brick count, so the next blast counts 3 bricks and not 8.
    LevelManager::Instance()->LoadCurrentLevel();
    PlayerBlast(3);
    EXPECT_EQ(bricks.CoinAmount(), 4) << "4.5 to the even 4";
    wallet->AddCoins(20);
    ASSERT_TRUE(Buy(2));  // 125 %
    // The purchase applies to bricks already knocked loose. A single rounding at the end would
    // give 6, so 5 proves there are two steps.
    EXPECT_EQ(bricks.CoinAmount(), 5) << "4 × 1.25, not 3 × 1.5 × 1.25 = 5.6 rounded once";
}

TEST_F(EconomySceneTest, ALostLevelPaysAtLeastTheConsolation) {
    StoreLevel(2);  // the star: the bot plays
    BuildWithEconomy();
    StartLevel();
    // Four bricks pay 4 coins, below the consolation, so the draws below show the random amount.
    PlayerBlast(4);
    BotBlast(WallBricks());
    ASSERT_EQ(GameManager::Instance()->Phase(), GamePhase::Lost);
    std::set<int> rewards;
    // That is about 27 draws for each of the 110 amounts, enough for both ends to turn up.
    for (int i = 0; i < 3000; ++i) rewards.insert(LevelReward::ForLoss(*world.economy.coinPerDemolish));
    EXPECT_EQ(*rewards.begin(), LevelReward::kConsolationMin);
    EXPECT_EQ(*rewards.rbegin(), LevelReward::kConsolationMax) << "both ends are drawn";
    EXPECT_EQ(rewards.size(), 110u);

    world.economy.coinPerDemolish->_brickToCoinRatio = 75.0f;  // 4 bricks at 75 pay 300
    EXPECT_EQ(LevelReward::ForLoss(*world.economy.coinPerDemolish), 300) << "the bricks when they pay more";
}

// ---- Upgrades ----------------------------------------------------------------------------------

enum class LevelEnd { Won, Lost, Restarted };
std::string LevelEndName(LevelEnd end) {
    return end == LevelEnd::Won ? "Won" : end == LevelEnd::Lost ? "Lost" : "Restarted";
}
void PrintTo(LevelEnd end, std::ostream* os) {
    *os << LevelEndName(end);
}

// Runs the same purchases through each of the three ways a level can end, which must all leave the
// same state.
class UpgradesAtTheLevelsEnd : public EconomySceneTest, public ::testing::WithParamInterface<LevelEnd> {};

TEST_P(UpgradesAtTheLevelsEnd, APurchaseRaisesLevelPriceAndEffectUntilTheLevelEnds) {
    StoreBalance(1000);
    // This level has the bot, which the lost case needs for its blast.
    StoreLevel(2);
    BuildWithEconomy();
    BallController& ball = *refs.player->_ballController;
    engine::Transform& ballView = ball._ballSizeController->_ballView->transform();
    // Taken before any purchase, as the base for the raised size and for the return to it.
    const glm::vec3 viewScale = ballView.localScale();
    EXPECT_FLOAT_EQ(world.joystick->_maxDistance, 1.25f);

    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(Buy(slot));
    EXPECT_EQ(wallet->TotalCoins(), 1000 - 3 * 20);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(upgrades->GetLevel(slot), 2) << slot;
        EXPECT_EQ(upgrades->GetPrice(slot), 30) << slot;
    }
    // One raise of four: a quarter of the way up each range.
    const float arrow = economytuning::kArrowValueRange.Lerp(0.25f);
    // Were the value still 1, the checks below could pass without any upgrade at work.
    ASSERT_GT(arrow, 1.0f);
    EXPECT_FLOAT_EQ(world.joystick->_maxDistance, economytuning::ArrowMaxDistance().Evaluate(arrow))
        << "the arrow's value on the reach curve";
    EXPECT_FLOAT_EQ(ball._upgradeFactor, arrow);
    // The curve gives the growth on top of the full size, hence the 1 added to it.
    EXPECT_FLOAT_EQ(ballView.localScale().x,
                    viewScale.x * (1.0f + economytuning::BallSizeFactor().Evaluate(0.25f)))
        << "ball value 0.25 on the size curve";
    EXPECT_GT(ballView.localScale().x, viewScale.x);
    // 70 × 1.25 = 87.5, rounded to 88.
    EXPECT_EQ(world.economy.coinPerLevelUp->CoinAmount(), 88);

    StartLevel();
    EXPECT_EQ(upgrades->GetLevel(0), 2) << "upgrades hold through play";
    // Both blasts are judged within the frame they step, and the restart steps one too, so the
    // level has ended when the switch is left.
    switch (GetParam()) {
        case LevelEnd::Won:
            PlayerBlast(WallBricks());
            break;
        case LevelEnd::Lost:
            BotBlast(WallBricks());
            break;
        case LevelEnd::Restarted:
            PressRestart();
            break;
    }
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(upgrades->GetLevel(slot), 1) << slot;
        EXPECT_EQ(upgrades->GetPrice(slot), 20) << slot;
    }
    // The effects have to go back as well as the levels, on the same objects, since the scene is
    // not rebuilt.
    EXPECT_FLOAT_EQ(world.joystick->_maxDistance, 1.25f);
    EXPECT_FLOAT_EQ(ball._upgradeFactor, 1.0f);
    EXPECT_FLOAT_EQ(ballView.localScale().x, viewScale.x);
    EXPECT_EQ(world.economy.coinPerLevelUp->CoinAmount(), 70);
    EXPECT_EQ(world.earningsHeader->text(), "100% Earnings");
}

INSTANTIATE_TEST_SUITE_P(Economy, UpgradesAtTheLevelsEnd,
                         ::testing::Values(LevelEnd::Won, LevelEnd::Lost, LevelEnd::Restarted),
                         [](const ::testing::TestParamInfo<LevelEnd>& info) {
                             return LevelEndName(info.param);
                         });

}  // namespace
