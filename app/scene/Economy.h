#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Scene;
class UiLabel;
}  // namespace engine
namespace TessikGames {
class TimerUpdater;
}
struct CharacterRig;
class BallSizeUpgradeHandler;
class ArrowSizeUpgradeHandler;
class BotArrowSizeUpgradeHandler;
class BotNameChanger;
class BotUpgradeManager;
class CoinPerDemolish;
class CoinPerLevelUp;
class JoystickControl;
class LevelEarningsUpgradeHandler;
class LevelManager;
class PlayerCoinManager;
class PlayerUpgradeManager;
class SerializationCenter;

/// The wallet's entry in the key-value store.
inline constexpr std::string_view kWalletStoreKey = "PlayerCoinManager";

/// What the screens and drivers of the reward loop reach.
struct EconomyRefs {
    SerializationCenter* serializationCenter = nullptr;
    TessikGames::TimerUpdater* timers = nullptr;
    PlayerCoinManager* wallet = nullptr;
    CoinPerLevelUp* coinPerLevelUp = nullptr;
    CoinPerDemolish* coinPerDemolish = nullptr;
    PlayerUpgradeManager* upgrades = nullptr;
    ArrowSizeUpgradeHandler* arrowSize = nullptr;
    BallSizeUpgradeHandler* ballSize = nullptr;
    LevelEarningsUpgradeHandler* earnings = nullptr;
    BotUpgradeManager* botUpgrades = nullptr;
    BotArrowSizeUpgradeHandler* botArrowSize = nullptr;
    BotNameChanger* botNames = nullptr;
};

/// The reward loop's machinery: the serialization center (loading on creation, before the wallet),
/// the timer driver, the wallet and the reward calculators, the player's upgrades (slot 0 the arrow
/// size, 1 the ball size, 2 the earnings), the bot's upgrades and its name. The player's joystick is
/// the one the pointer drives; botNameLabels may be empty (labels can be added to
/// refs.botNames->_textAreas until the template build ends). Call inside or outside a template build.
EconomyRefs BuildEconomy(engine::Scene& scene, const CharacterRig& player, const CharacterRig& bot,
                         JoystickControl& playerJoystick, LevelManager& levelManager,
                         const std::vector<engine::UiLabel*>& botNameLabels = {});
