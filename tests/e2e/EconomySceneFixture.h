#pragma once

#include <string>

#include "app/content/LevelManifest.h"
#include "app/scene/Characters.h"
#include "app/scene/Economy.h"
#include "app/scene/GameScene.h"
#include "e2e/GameSceneFixture.h"
#include "engine/ui/UiLabel.h"
#include "game/ball/BallController.h"
#include "game/bot/BotNameChanger.h"
#include "game/economy/CoinPerDemolish.h"
#include "game/economy/CoinPerLevelUp.h"
#include "game/economy/LevelEarningsUpgradeHandler.h"
#include "game/economy/PlayerCoinManager.h"
#include "game/economy/PlayerUpgradeManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelManager.h"
#include "game/input/JoystickControl.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/ui/UIController.h"

namespace testing_support {

/// The game's scene with the economy, and what the tests reach in it.
struct EconomyWorld {
    GameSceneRefs game;
    EconomyRefs economy;
    JoystickControl* joystick = nullptr;
    engine::UiLabel* botName = nullptr;
    engine::UiLabel* earningsHeader = nullptr;

    /// The game's own scene and the economy it builds, with the labels its screens give the bot's
    /// name and the earnings upgrade. The first frame is not stepped.
    static EconomyWorld Build(engine::Scene& scene, const LevelManifest& manifest) {
        EconomyWorld world;
        world.game = BuildGameScene(scene, manifest);
        world.economy = world.game.economy;
        world.joystick = scene.FindObjectOfType<JoystickControl>();
        world.botName = world.economy.botNames->_textAreas.front();
        world.earningsHeader = world.economy.earnings->_upgradeButtonHeader;
        return world;
    }

    /// What an upgrade button does: pays the price, then raises the slot. False when short.
    bool Buy(int slot) const {
        const int price = economy.upgrades->GetPrice(slot);
        if (!economy.wallet->HasEnoughCoin(price)) return false;
        economy.wallet->RemoveCoins(price);
        economy.upgrades->Upgrade(slot);
        return true;
    }
};

/// The game's scene with the economy, headless, over a fresh store.
class EconomySceneTest : public GameSceneTest {
protected:
    /// Builds and steps the first frame; seed the store before.
    void BuildWithEconomy() {
        ASSERT_TRUE(Manifest().errors.empty()) << Manifest().errors.front();
        engine::Random::Seed(kSeed);
        world = EconomyWorld::Build(h.scene(), Manifest());
        refs = world.game;
        wallet = world.economy.wallet;
        upgrades = world.economy.upgrades;
        h.Step();
    }

    /// The menu goes at the first touch and the level starts.
    void StartLevel() {
        TapScreen();
        ASSERT_EQ(GameManager::Instance()->Phase(), GamePhase::Play);
    }
    /// One blast of the player's ball, or the bot's, knocking this many bricks loose; the level's
    /// judge sees it in the next frame.
    void PlayerBlast(int bricks) {
        refs.player->_ballController->HitBrickWallEvent.Raise(bricks);
        h.Step();
    }
    void BotBlast(int bricks) {
        refs.bot->_ballController->HitBrickWallEvent.Raise(bricks);
        h.Step();
    }
    int WallBricks() const { return LevelCompleteDetector::Instance()->_totalBrickCountToDemolish; }
    bool Buy(int slot) { return world.Buy(slot); }
    /// The restart button, in play.
    void PressRestart() {
        UIController::Instance()->OnLevelRestartBtnClick();
        h.Step();
    }
    std::string StoredWallet() { return store->GetString(kWalletStoreKey); }
    void StoreBalance(int balance) {
        ASSERT_TRUE(store->SetString(kWalletStoreKey, "_totalCoins!" + std::to_string(balance) + ";"));
    }
    void StoreLevel(int index) { ASSERT_TRUE(store->SetInt(LevelManager::CurrentLevelKey, index)); }

    EconomyWorld world;
    PlayerCoinManager* wallet = nullptr;
    PlayerUpgradeManager* upgrades = nullptr;
};

}  // namespace testing_support
