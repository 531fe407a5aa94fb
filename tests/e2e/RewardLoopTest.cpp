#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/scene/EconomyTuning.h"
#include "app/scene/PanelTuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "game/ball/BallController.h"
#include "game/bot/BotController.h"
#include "game/economy/BallViewController.h"
#include "game/economy/PlayerCoinManager.h"
#include "game/economy/PlayerUpgradePanel.h"
#include "game/economy/UpgradeButton.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/ui/GameOverPanelHandler.h"
#include "game/ui/LevelProgressController.h"
#include "game/ui/LevelUpPanelHandler.h"
#include "game/ui/MainMenuPopup.h"
#include "game/ui/ProgressFirstPlaceChanger.h"
#include "game/ui/ScoreUIController.h"
#include "game/ui/UIController.h"
#include "game/ui/UiCoinAnimation.h"

namespace {

using engine::GameObject;
using testing_support::GameSceneTest;

/// The reward loop on the game's own scene: level-end panels, the coin counter, the upgrades.
class RewardLoop : public GameSceneTest {
protected:
    void BuildAt(int levelIndex) {
        ASSERT_TRUE(store->SetInt("CurrentLevel", levelIndex));
        Build();
        refs = lastRefs;
    }
    void StartPlay() {
        TapScreen();
        ASSERT_TRUE(GameManager::Instance()->IsGameStarted());
    }
    /// A finger on the middle of an overlay rectangle.
    void TapOn(const GameObject& object) {
        Tap(object.GetComponent<engine::RectTransform>()->screenRect().center);
    }
    /// Blasts as the balls report them: n bricks knocked loose for that side.
    void Knock(PlayerController& side, int bricks) {
        side._ballController->HitBrickWallEvent.Raise(bricks);
        h.Step();
    }
    /// Steps until the popup shows, at most the given real seconds; the counts it opened with.
    struct Opened {
        int player = -1;
        int bot = -1;
    };
    Opened RunUntilShown(AbstractPopup& popup, float seconds) {
        Opened opened;
        popup.PopupShownCallback = [&] {
            opened = {refs.playerBricks->GetDemolishedBrickCount(),
                      refs.botBricks->GetDemolishedBrickCount()};
        };
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !popup.IsShown(); ++frame) h.Step();
        popup.PopupShownCallback = nullptr;
        return opened;
    }
    static PlayerCoinManager& Wallet() { return *PlayerCoinManager::Instance(); }
    /// The leader mark of a bar's row shows its crown.
    static bool Leads(const LevelProgressController& bar) {
        const auto* mark =
            bar.transform().parent()->gameObject().GetComponentInChildren<ProgressFirstPlaceChanger>();
        return mark->_firstPlaceIndicator->activeSelf();
    }
    GameObject& Counter() { return *h.scene().Find("Coin Counter"); }
    engine::UiLabel& CounterText() { return *Counter().GetComponent<ScoreUIController>()->_scoreText; }
};

// A win by blasts pays the level bonus and a coin a brick; the coins fly to the counter on real
// time, slow motion or not, and the credit arrives with coin 0; the counter counts up and pulses;
// then the next level loads behind the menu.
TEST_F(RewardLoop, AWonLevelPaysAndItsCoinsCountUpOnTheCounter) {
    BuildAt(0);  // no bot
    StartPlay();
    Knock(*refs.player, 12);
    LevelCompleteDetector::Instance()->TestCompleteEvent();
    auto& panel = *h.scene().FindObjectOfType<LevelUpPanelHandler>(true);
    const Opened opened = RunUntilShown(panel, 3.5f);
    ASSERT_TRUE(panel.IsShown()) << "3 s after the win";
    ASSERT_EQ(opened.player, 12);
    const int reward = economytuning::kLevelReward + 12;
    EXPECT_EQ(panel.CurrentReward(), reward);
    EXPECT_EQ(panel._mainPlayerProgressText->text(), "100%");
    EXPECT_FALSE(panel._opponentName->activeSelf()) << "no bot: no names, no bot bar";
    EXPECT_FALSE(panel._botProgress->activeSelf());
    EXPECT_LT(panel._mainPlayerProgressController->GetProgress(), 0.5f)
        << "sliding from where both bars idle";
    EXPECT_FALSE(panel._nextLevelButton->interactable()) << "not until the reward has pulsed";
    h.Step();
    EXPECT_EQ(panel._currentRewardText->text(), std::to_string(reward));

    TapOn(panel._nextLevelButton->gameObject());  // too early: nothing
    h.Run(1.2f);
    EXPECT_FLOAT_EQ(panel._mainPlayerProgressController->GetProgress(), 1.0f);
    EXPECT_TRUE(Leads(*panel._mainPlayerProgressController));
    ASSERT_TRUE(panel._nextLevelButton->interactable());
    EXPECT_EQ(Wallet().TotalCoins(), 0);

    const glm::vec3 counterIcon = Counter().GetComponent<ScoreUIController>()->ImageTransform()->position();
    std::optional<double> creditedAt;
    glm::vec3 coinZeroAtCredit{0.0f};
    const auto& coins = panel._coinAnimation->_coins;
    Wallet().CoinUpdatedEvent.Subscribe([&] {
        creditedAt = h.scene().time().unscaledTimeAsDouble();
        coinZeroAtCredit = coins[0]->transform().position();
    });
    TapOn(panel._nextLevelButton->gameObject());
    EXPECT_FALSE(panel._nextLevelButton->interactable()) << "one press per opening";
    h.Run(0.45f);
    EXPECT_FALSE(coins[0]->gameObject().activeSelf()) << "half a second of game time first";
    h.Run(0.1f);
    ASSERT_TRUE(coins[0]->gameObject().activeSelf());
    const double sprayedAt = h.scene().time().unscaledTimeAsDouble();
    h.scene().time().SetTimeScale(0.1f);
    for (int frame = 0; frame < 150 && !creditedAt; ++frame) h.Step();
    ASSERT_TRUE(creditedAt) << "spray 1 s and flight at most 1 s, on real time";
    EXPECT_GE(*creditedAt - sprayedAt, 1.0 + 0.5 - 0.05);
    EXPECT_LT(glm::distance(coinZeroAtCredit, counterIcon), 1.0f)
        << "credited as coin 0 lands on the counter";
    EXPECT_EQ(Wallet().TotalCoins(), reward);

    // The count runs on real time too: from 0 up to the reward in a second, still in slow motion.
    std::vector<int> shown;
    std::optional<double> countedAt;
    while (h.scene().time().unscaledTimeAsDouble() - *creditedAt < 1.2) {
        h.Step();
        shown.push_back(std::stoi(CounterText().text()));
        if (!countedAt && shown.back() == reward) countedAt = h.scene().time().unscaledTimeAsDouble();
    }
    ASSERT_TRUE(countedAt);
    EXPECT_NEAR(*countedAt - *creditedAt, 1.0, 0.05);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LT(shown.front(), reward / 2) << "counting, not jumping";
    // Its pulse, on game time, shows once the game runs at normal speed again.
    h.scene().time().SetTimeScale(1.0f);
    float biggest = 1.0f;
    for (int frame = 0; frame < 20; ++frame) {
        h.Step();
        biggest = std::max(biggest, CounterText().transform().localScale().x);
    }
    EXPECT_GT(biggest, 1.1f);

    h.Run(1.5f);
    EXPECT_FALSE(panel.IsShown()) << "half a second after the last coin";
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 1) << "the next level";
    EXPECT_TRUE(h.scene().FindObjectOfType<MainMenuPopup>()->IsShown());
    EXPECT_EQ(Wallet().TotalCoins(), reward) << "credited once";
}

// The score stands at the decision: bricks that balls still in flight knock loose afterwards count
// for nobody, and the reward, settled then, is owed in the stored wallet until the panel pays it.
TEST_F(RewardLoop, BricksKnockedAfterTheDecisionCountForNobodyAndTheRewardIsOwedUntilPaid) {
    BuildAt(2);
    StartPlay();
    Knock(*refs.player, 12);
    Knock(*refs.bot, 5);
    LevelCompleteDetector::Instance()->TestCompleteEvent();
    const int reward = economytuning::kLevelReward + 12;
    EXPECT_EQ(Wallet().PendingReward(), reward);
    EXPECT_NE(store->GetString(kWalletStoreKey).find("_pendingReward!" + std::to_string(reward) + ";"),
              std::string::npos)
        << "stored at the decision: " << store->GetString(kWalletStoreKey);
    Knock(*refs.player, 30);
    Knock(*refs.bot, 40);
    auto& panel = *h.scene().FindObjectOfType<LevelUpPanelHandler>(true);
    const Opened opened = RunUntilShown(panel, 3.5f);
    ASSERT_TRUE(panel.IsShown());
    EXPECT_EQ(opened.player, 12);
    EXPECT_EQ(opened.bot, 5);
    EXPECT_EQ(panel.CurrentReward(), reward);
    EXPECT_EQ(panel._mainPlayerProgressText->text(),
              std::to_string(LevelEndPanel::Percent(12.0f / 17.0f)) + "%");
    h.Run(1.2f);
    TapOn(panel._nextLevelButton->gameObject());
    h.Run(4.0f);
    EXPECT_EQ(Wallet().TotalCoins(), reward);
    EXPECT_EQ(Wallet().PendingReward(), 0);
    EXPECT_NE(store->GetString(kWalletStoreKey).find("_pendingReward!0;"), std::string::npos);
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 3);
}

// A loss pays the coins for the player's bricks or the consolation, whichever is more; with one
// brick the player's percentage is hidden and the bot's longer bar takes the leader mark.
TEST_F(RewardLoop, ALostLevelPaysAtLeastTheConsolationAndTheLeaderMarkFollowsTheBot) {
    BuildAt(2);  // the star, against the bot
    StartPlay();
    Knock(*refs.bot, 40);
    Knock(*refs.player, 1);
    LevelCompleteDetector::Instance()->TestFailEvent();
    auto& panel = *h.scene().FindObjectOfType<GameOverPanelHandler>(true);
    const Opened opened = RunUntilShown(panel, 0.5f);
    ASSERT_TRUE(panel.IsShown());
    ASSERT_EQ(opened.player, 1);
    EXPECT_GE(panel.CurrentReward(), 110);
    EXPECT_LE(panel.CurrentReward(), 219);
    EXPECT_FALSE(panel._mainPlayerProgressText->gameObject().activeSelf()) << "one brick: no percentage";
    const int percent = 100 * 1 / (1 + opened.bot);
    EXPECT_EQ(panel._botProgressText->text(), std::to_string(100 - percent) + "%");
    EXPECT_TRUE(panel._opponentName->activeSelf());
    EXPECT_FALSE(panel._opponentName->GetComponent<engine::UiLabel>()->text().empty()) << "the bot's name";

    h.Run(1.2f);
    EXPECT_LT(panel._mainPlayerProgressController->GetProgress(), 0.05f)
        << "no smallest share below two bricks";
    EXPECT_TRUE(Leads(*panel._botProgressController));
    EXPECT_FALSE(Leads(*panel._mainPlayerProgressController));
    ASSERT_TRUE(panel._continueButton->interactable());
    TapOn(panel._continueButton->gameObject());
    h.Run(3.5f);
    EXPECT_EQ(Wallet().TotalCoins(), panel.CurrentReward());
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 2) << "the same level again";
    EXPECT_TRUE(h.scene().FindObjectOfType<MainMenuPopup>()->IsShown());
}

// A level that ends with no brick down on either side (won by baskets) shows an even share, not
// 0 / 0: defined bars, 50 % each, the mark on the first bar, and the level bonus alone.
TEST_F(RewardLoop, ALevelEndedWithNoBrickDownShowsAnEvenShare) {
    BuildAt(2);
    StartPlay();
    h.scene().FindObjectOfType<BotController>()->Reset();  // its first throw never leaves its hands
    LevelCompleteDetector::Instance()->TestCompleteEvent();
    auto& panel = *h.scene().FindObjectOfType<LevelUpPanelHandler>(true);
    const Opened opened = RunUntilShown(panel, 3.5f);
    ASSERT_TRUE(panel.IsShown());
    ASSERT_EQ(opened.player + opened.bot, 0);
    EXPECT_EQ(panel._mainPlayerProgressText->text(), "50%");
    EXPECT_EQ(panel._botProgressText->text(), "50%");
    EXPECT_EQ(panel.CurrentReward(), economytuning::kLevelReward);
    h.Run(1.2f);
    EXPECT_FLOAT_EQ(panel._mainPlayerProgressController->GetProgress(), 0.5f);
    EXPECT_FLOAT_EQ(panel._botProgressController->GetProgress(), 0.5f);
    EXPECT_TRUE(Leads(*panel._mainPlayerProgressController)) << "a tie goes to the first bar";
}

/// The menu's upgrade buttons, by slot.
struct UpgradeRow {
    explicit UpgradeRow(engine::Scene& scene) : panel(*scene.FindObjectOfType<PlayerUpgradePanel>(true)) {}
    UpgradeButton& operator[](int slot) const { return *panel._upgradeButtons[static_cast<size_t>(slot)]; }
    /// Pressable and at full size, the dim cover off.
    static bool Available(const UpgradeButton& button) {
        return button._upgradeButton->interactable() && !button._inactive->activeSelf() &&
               button.transform().localScale().x == paneltuning::kUpgradeActiveScale;
    }
    PlayerUpgradePanel& panel;
};

TEST_F(RewardLoop, WithNoCoinsEveryUpgradeIsUnavailable) {
    BuildAt(0);
    const UpgradeRow row(h.scene());
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(UpgradeRow::Available(row[slot]));
        EXPECT_FLOAT_EQ(row[slot].transform().localScale().x, paneltuning::kUpgradeInactiveScale);
        EXPECT_FALSE(row[slot]._coinPart->activeSelf());
        EXPECT_EQ(row[slot]._coinAmount->text(), "20") << "the price still reads";
        EXPECT_EQ(row[slot]._levelText->text(), "Lvl 1");
    }
    EXPECT_EQ(row[2]._headerText->text(), "100% Earnings");
    TapOn(row[0].gameObject());
    EXPECT_EQ(row[0]._levelText->text(), "Lvl 1");
    EXPECT_TRUE(h.scene().FindObjectOfType<MainMenuPopup>()->IsShown())
        << "a tap on a button does not start play";
}

// 45 coins: a raise for 20 leaves 25, so the bought slot (now 30) is unavailable while the others
// (20) stay available; a second raise for 20 leaves 5 and nothing is affordable.
TEST_F(RewardLoop, AButtonIsJudgedAgainstItsNewPriceAfterAPurchase) {
    BuildAt(0);
    StartPlay();
    Wallet().AddCoins(45);                               // as a level-end panel pays
    UIController::Instance()->OnLevelRestartBtnClick();  // back to the menu, which shows the row afresh
    h.Step();
    const UpgradeRow row(h.scene());
    ASSERT_EQ(Wallet().TotalCoins(), 45);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(UpgradeRow::Available(row[slot])) << slot;
        EXPECT_TRUE(row[slot]._coinPart->activeSelf()) << slot;
    }

    TapOn(row[0].gameObject());
    EXPECT_EQ(Wallet().TotalCoins(), 25);
    EXPECT_EQ(row[0]._levelText->text(), "Lvl 2");
    EXPECT_EQ(row[0]._coinAmount->text(), "30");
    EXPECT_FALSE(UpgradeRow::Available(row[0])) << "30 is more than the 25 left";
    EXPECT_FALSE(row[0]._coinPart->activeSelf());
    EXPECT_TRUE(UpgradeRow::Available(row[1]));
    EXPECT_TRUE(UpgradeRow::Available(row[2]));
    TapOn(row[0].gameObject());
    EXPECT_EQ(Wallet().TotalCoins(), 25) << "an unavailable button sells nothing";
    EXPECT_EQ(row[0]._levelText->text(), "Lvl 2");

    TapOn(row[2].gameObject());
    EXPECT_EQ(Wallet().TotalCoins(), 5);
    EXPECT_EQ(row[2]._headerText->text(), "125% Earnings");
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(UpgradeRow::Available(row[slot])) << slot;
        EXPECT_FALSE(row[slot]._coinPart->activeSelf()) << slot;
    }
    EXPECT_FALSE(GameManager::Instance()->IsGameStarted()) << "buying never starts play";
}

// A raise that would change nothing is not for sale: at its top the button reads MAX and sells
// nothing, whatever the balance.
TEST_F(RewardLoop, AnUpgradeAtItsTopIsNotForSale) {
    BuildAt(0);
    StartPlay();
    Wallet().AddCoins(1000);
    UIController::Instance()->OnLevelRestartBtnClick();
    h.Step();
    const UpgradeRow row(h.scene());
    for (int raise = 0; raise < economytuning::kPlayerMaxUpgradeLevel; ++raise) {
        ASSERT_TRUE(UpgradeRow::Available(row[0])) << "raise " << raise + 1;
        TapOn(row[0].gameObject());
    }
    const int left = Wallet().TotalCoins();
    EXPECT_EQ(row[0]._levelText->text(), "Lvl " + std::to_string(economytuning::kPlayerMaxUpgradeLevel + 1));
    EXPECT_EQ(row[0]._coinAmount->text(), UpgradeButton::kTopText);
    EXPECT_FALSE(UpgradeRow::Available(row[0])) << left << " coins, but nothing to buy";
    TapOn(row[0].gameObject());
    EXPECT_EQ(Wallet().TotalCoins(), left);
    Wallet().AddCoins(10);  // a coin change judges the button again
    EXPECT_FALSE(UpgradeRow::Available(row[0]));
    EXPECT_TRUE(UpgradeRow::Available(row[1]));
}

// Two ball-size raises pop the held ball past its new size and settle on it, with a burst each;
// the level start puts it back to its own size.
TEST_F(RewardLoop, BallRaisesPopTheHeldBallUntilTheLevelStarts) {
    BuildAt(0);
    StartPlay();
    Wallet().AddCoins(50);
    UIController::Instance()->OnLevelRestartBtnClick();
    h.Step();
    const UpgradeRow row(h.scene());
    auto& view = *h.scene().FindObjectOfType<BallViewController>(true);
    const glm::vec3 own = view._view->transform().localScale();
    TapOn(row[1].gameObject());
    EXPECT_TRUE(h.scene().Find("Size Burst")->GetComponent<engine::ParticleSystem>()->isPlaying());
    h.Run(0.2f);
    EXPECT_GT(view._view->transform().localScale().x, own.x + paneltuning::kHeldBallScaleChange)
        << "overshooting";
    TapOn(row[1].gameObject());
    h.Run(0.6f);
    EXPECT_EQ(Wallet().TotalCoins(), 0);
    EXPECT_NEAR(view._view->transform().localScale().x, own.x + 2 * paneltuning::kHeldBallScaleChange, 1e-5f);
    StartPlay();
    EXPECT_EQ(view._view->transform().localScale(), own);
}

}  // namespace
