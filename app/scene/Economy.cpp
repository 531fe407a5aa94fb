#include "app/scene/Economy.h"

#include <string>

#include "app/scene/Characters.h"
#include "app/scene/EconomyTuning.h"
#include "engine/core/Scene.h"
#include "game/ball/BallController.h"
#include "game/bot/BotArrowSizeUpgradeHandler.h"
#include "game/bot/BotNameChanger.h"
#include "game/bot/BotUpgradeManager.h"
#include "game/economy/ArrowSizeUpgradeHandler.h"
#include "game/economy/BallSizeUpgradeHandler.h"
#include "game/economy/CoinPerDemolish.h"
#include "game/economy/CoinPerLevelUp.h"
#include "game/economy/DecidedLevelReward.h"
#include "game/economy/LevelEarningsUpgradeHandler.h"
#include "game/economy/PlayerCoinManager.h"
#include "game/economy/PlayerUpgradeManager.h"
#include "game/economy/UpgradeProvider.h"
#include "toolkit/serialization/SerializationCenter.h"
#include "toolkit/timers/TimerUpdater.h"

using engine::GameObject;
using engine::Scene;
using namespace economytuning;

namespace {

/// An upgrade on its own node, with its level counter.
template <class Handler>
Handler& Upgrade(Scene& scene, const char* name, engine::Transform& parent, const FloatRange& values,
                 int maxLevel) {
    GameObject& node = scene.CreateObject(name, &parent);
    auto& provider = node.AddComponent<UpgradeProvider>();
    provider._valueRange = values;
    provider._maxUpgradeLevel = maxLevel;
    auto& handler = node.AddComponent<Handler>();
    handler._upgradeProvider = &provider;
    return handler;
}

}  // namespace

// The slow-motion upgrade is not offered. Aiming already runs at a fifth of normal speed, and the
// normal speed is the difficulty's lever (it rises over the first levels): an upgrade that slowed the
// game would undo that curve, while the three upgrades offered each show in the very next throw.

EconomyRefs BuildEconomy(Scene& scene, const CharacterRig& player, const CharacterRig& bot,
                         JoystickControl& playerJoystick, LevelManager& levelManager,
                         const std::vector<engine::UiLabel*>& botNameLabels) {
    EconomyRefs refs;
    scene.Instantiate([&](Scene& s) -> GameObject& {
        GameObject& root = s.CreateObject("Economy");
        // Created before the wallet, so its creation step loads the stored balance before the
        // wallet's takes its backup and before anything's first run reads it.
        auto& center =
            s.CreateObject("Serialization Center", &root.transform()).AddComponent<SerializationCenter>();
        center._loadOnAwake = true;
        refs.serializationCenter = &center;
        refs.timers = &s.CreateObject("Timers", &root.transform()).AddComponent<TessikGames::TimerUpdater>();

        GameObject& walletNode = s.CreateObject("Wallet", &root.transform());
        auto& wallet = walletNode.AddComponent<PlayerCoinManager>();
        wallet._settings = SerializableBehaviour::SerializationSettings{
            std::string(kWalletStoreKey), {"_totalCoins", "_pendingReward"}, false};
        wallet._levelManager = &levelManager;
        wallet._hasDebugCoin = kHasDebugCoin;
        auto& perLevelUp = walletNode.AddComponent<CoinPerLevelUp>();
        perLevelUp._baseCoinAmount = kLevelReward;
        auto& perDemolish = walletNode.AddComponent<CoinPerDemolish>();
        perDemolish._mainPlayerDemolishScoreManager = player.demolishScoreManager;
        perDemolish._brickToCoinRatio = kBrickToCoinRatio;
        auto& decided = walletNode.AddComponent<DecidedLevelReward>();
        decided._wallet = &wallet;
        decided._coinPerLevelUp = &perLevelUp;
        decided._coinPerDemolish = &perDemolish;
        refs.wallet = &wallet;
        refs.coinPerLevelUp = &perLevelUp;
        refs.coinPerDemolish = &perDemolish;

        GameObject& upgradesNode = s.CreateObject("Player Upgrades", &root.transform());
        auto& arrow = Upgrade<ArrowSizeUpgradeHandler>(s, "Arrow Size", upgradesNode.transform(),
                                                       kArrowValueRange, kPlayerMaxUpgradeLevel);
        arrow._joystickControl = &playerJoystick;
        arrow._ballController = player.ball;
        arrow._maxDistanceFactor = ArrowMaxDistance();
        auto& ballSize = Upgrade<BallSizeUpgradeHandler>(s, "Ball Size", upgradesNode.transform(),
                                                         kBallSizeValueRange, kPlayerMaxUpgradeLevel);
        ballSize._ballSizeController = player.ball->_ballSizeController;
        ballSize._sizeUpgradeFactor = BallSizeFactor();
        auto& earnings = Upgrade<LevelEarningsUpgradeHandler>(s, "Earnings", upgradesNode.transform(),
                                                              kEarningsValueRange, kPlayerMaxUpgradeLevel);
        earnings._coinPerLevelUp = &perLevelUp;
        earnings._coinPerDemolish = &perDemolish;
        auto& upgrades = upgradesNode.AddComponent<PlayerUpgradeManager>();
        upgrades._priceBase = kPriceBase;
        upgrades._deltaPricePerLevel = kDeltaPricePerLevel;
        upgrades._upgradeHandlers = {&arrow, &ballSize, &earnings};
        refs.upgrades = &upgrades;
        refs.arrowSize = &arrow;
        refs.ballSize = &ballSize;
        refs.earnings = &earnings;

        // On a node of its own, not on the bot's rig: levels without the bot hide the rig, and the
        // bot's upgrades still rise and reset there.
        GameObject& botNode = s.CreateObject("Bot Upgrades", &root.transform());
        auto& botArrow = Upgrade<BotArrowSizeUpgradeHandler>(s, "Bot Arrow Size", botNode.transform(),
                                                             kBotArrowValueRange, kBotMaxUpgradeLevel);
        botArrow._joystickControl = bot.botJoystick;
        botArrow._ballController = bot.ball;
        botArrow._maxDistanceFactor = BotArrowMaxDistance();
        auto& botUpgrades = botNode.AddComponent<BotUpgradeManager>();
        botUpgrades._upgradeHandlers = {&botArrow};
        auto& botNames = botNode.AddComponent<BotNameChanger>();
        botNames._names.assign(kBotNames.begin(), kBotNames.end());
        botNames._textAreas = botNameLabels;
        refs.botUpgrades = &botUpgrades;
        refs.botArrowSize = &botArrow;
        refs.botNames = &botNames;
        return root;
    });
    return refs;
}
