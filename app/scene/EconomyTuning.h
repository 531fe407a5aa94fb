#pragma once

#include <array>
#include <string_view>

#include "app/scene/ThrowTuning.h"
#include "engine/math/AnimationCurve.h"
#include "toolkit/utils/FloatRange.h"

/// The reward loop's tuning: rewards, prices, upgrade curves and the bot's names. Facts this rests on
/// (ThrowTuning.h): the joystick is 1.25 long and a full drag throws at 17.5 m/s; the blast curves
/// span arrow values 1 to 2; the ball's radius is 0.2 m; the first wall is 106 bricks, won at 50 %.
namespace economytuning {

// ---- Rewards -----------------------------------------------------------------------------------
/// A coin a brick: the player reads the reward off the brick counter.
constexpr float kBrickToCoinRatio = 1.0f;
/// The won level's bonus. With some 50 bricks of the first wall it pays about 120 coins, three raises
/// at the first prices (20 + 30 + 40 = 90) with change, so every win buys a visibly stronger attempt.
constexpr int kLevelReward = 70;
/// No free coins in the shipped game.
constexpr bool kHasDebugCoin = false;

// ---- Prices ------------------------------------------------------------------------------------
/// 20, 30, 40, ...: a won level (about 120) or a lost one (at least 110) buys three to five raises
/// spread over the upgrades; the top of one upgrade (four raises, 140) takes more than a level's reward.
constexpr int kPriceBase = 20;
constexpr int kDeltaPricePerLevel = 10;

// ---- Player's upgrades (each reaches its top after four raises) ---------------------------------
constexpr int kPlayerMaxUpgradeLevel = 4;
/// The arrow's value is the ball's blast factor (the blast curves run from 1 to 2). The top is a
/// quarter deeper: a player who spent everything on arrow and ball raised to 2 and half as big again
/// won 90 to 100 % of attempts at every level of a 60-attempt progression, against about 50 % for one
/// who bought nothing; at 1.25 and a ball a sixth bigger, 49 to 79 % from the key on, against 24 to
/// 62 % (36 seeds, 40 attempts): spending shows, and the duel stays one.
inline const FloatRange kArrowValueRange{1.0f, 1.25f};
/// Arrow value → joystick length: the scene's length at value 1, 20 % longer at value 2, so at the
/// top (1.25) a full drag is 5 % longer on screen and throws 5 % harder, while a drag of the old
/// length throws as before.
inline engine::AnimationCurve ArrowMaxDistance() {
    return engine::AnimationCurve::Linear(1.0f, throwtuning::kJoystickLength, 2.0f,
                                          1.2f * throwtuning::kJoystickLength);
}
/// The ball's value runs from 0 (its own size) to 1 (the top).
inline const FloatRange kBallSizeValueRange{0.0f, 1.0f};
/// Ball value → size factor: at the top the ball is 15 % bigger (0.23 m radius), a raise that reads
/// on a phone; half as big again made a spending player all but unbeatable (see the arrow above).
inline engine::AnimationCurve BallSizeFactor() {
    return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.15f);
}
/// 100 %, 125 %, 150 %, 175 %, 200 %: the top doubles a level's reward.
inline const FloatRange kEarningsValueRange{1.0f, 2.0f};

// ---- Bot's upgrade -----------------------------------------------------------------------------
/// Ten raises to the top: a level start's 1 to 5 raises give 1.1 to 1.5, more than the player's
/// arrow gives at its top (1.25). Measured before the player's arrow and ball were cut back, against
/// the autopilot over 200 seeds (level indices 2, 5, 10), a player who spends about one level's reward (two
/// arrow and two ball raises, 100 coins) wins as often as with no upgrades on either side (92, 87, 62 %
/// before; 93, 88, 76 % now), one who buys nothing 80, 64, 38 %: the bot keeps the duel where it was tuned
/// for a player who spends, and spending pays.
constexpr int kBotMaxUpgradeLevel = 10;
inline const FloatRange kBotArrowValueRange{1.0f, 2.0f};
/// The same reach as the player's arrow, so equal values mean equal throws.
inline engine::AnimationCurve BotArrowMaxDistance() {
    return ArrowMaxDistance();
}

// ---- Bot's names -------------------------------------------------------------------------------
/// Made-up, friendly, short enough for a label beside "VS".
inline constexpr std::array<std::string_view, 12> kBotNames = {"Pip",    "Noodle",  "Biscuit", "Sprocket",
                                                               "Pebble", "Wobbles", "Tumble",  "Zippy",
                                                               "Marble", "Jelly",   "Rocket",  "Doodle"};

}  // namespace economytuning
