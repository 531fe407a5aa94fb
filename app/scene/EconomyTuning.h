#pragma once

#include <array>
#include <string_view>

#include "app/scene/ThrowTuning.h"
#include "app/scene/TuningChecks.h"
#include "engine/math/AnimationCurve.h"
#include "toolkit/utils/FloatRange.h"

/// The reward loop's tuning: rewards, prices, upgrade curves and the bot's names. Facts this rests on
/// (ThrowTuning.h): the joystick is 1.25 long and a full drag throws at 17.5 m/s; the blast curves
/// span arrow values 1 to 2; the ball's radius is 0.2 m; the first wall is 106 bricks, won at 95 %.
namespace economytuning {

// ---- Rewards -----------------------------------------------------------------------------------
/// A coin a brick: the player reads the reward off the brick counter.
constexpr float kBrickToCoinRatio = 1.0f;
/// The won level's bonus. With the first wall's 101 bricks (95 % of 106) it pays 171 coins, four raises
/// at the first prices (20 + 30 + 40 + 50 = 140) with change, so every win buys a visibly stronger
/// attempt.
constexpr int kLevelReward = 70;
static_assert(tuning::Quotes(101.0f * kBrickToCoinRatio + static_cast<float>(kLevelReward), 171.0f, 0.5f));
/// No free coins in the shipped game.
constexpr bool kHasDebugCoin = false;

// ---- Prices ------------------------------------------------------------------------------------
/// 20, 30, 40, ...: an attempt pays 241 coins at the median over a progression (docs/progression.md),
/// some raises spread over the upgrades; the top of one upgrade (four raises, 140) takes half of that.
constexpr int kPriceBase = 20;
constexpr int kDeltaPricePerLevel = 10;
static_assert(4 * kPriceBase + (0 + 1 + 2 + 3) * kDeltaPricePerLevel == 140);

// ---- Player's upgrades (each reaches its top after four raises) ---------------------------------
constexpr int kPlayerMaxUpgradeLevel = 4;
/// The arrow's value is the ball's blast factor (the blast curves run from 1 to 2). The top is a
/// quarter deeper: with arrow and ball raised to 2 and half as big again, a player who spent
/// everything won 90 to 100 % of attempts at every level of a 60-attempt progression, against about
/// 50 % for one who bought nothing; at 1.25 and a ball 15 % bigger, the one who spends everything wins
/// 44 to 63 % from index 8 on and the one who buys nothing 26 to 53 % (docs/progression.md): spending
/// shows, and the duel stays one.
constexpr float kArrowTopValue = 1.25f;
inline const FloatRange kArrowValueRange{1.0f, kArrowTopValue};
/// Arrow value → joystick length: the scene's length at value 1, 20 % longer at value 2, so at the
/// top (1.25) a full drag is 5 % longer on screen and throws 5 % harder, while a drag of the old
/// length throws as before.
constexpr float kArrowLengthAtValueTwo = 1.2f;
static_assert(tuning::Quotes(1.0f + (kArrowLengthAtValueTwo - 1.0f) * (kArrowTopValue - 1.0f), 1.05f, 1e-5f));
inline engine::AnimationCurve ArrowMaxDistance() {
    return engine::AnimationCurve::Linear(1.0f, throwtuning::kJoystickLength, 2.0f,
                                          kArrowLengthAtValueTwo * throwtuning::kJoystickLength);
}
/// The ball's value runs from 0 (its own size) to 1 (the top).
inline const FloatRange kBallSizeValueRange{0.0f, 1.0f};
/// Ball value → size factor: at the top the ball is 15 % bigger (0.23 m radius), a raise that reads
/// on a phone; half as big again made a spending player all but unbeatable (see the arrow above).
constexpr float kBallSizeGainAtTop = 0.15f;
static_assert(tuning::Quotes(throwtuning::kBallRadius * (1.0f + kBallSizeGainAtTop), 0.23f, 0.0005f));
inline engine::AnimationCurve BallSizeFactor() {
    return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, kBallSizeGainAtTop);
}
/// 100 %, 125 %, 150 %, 175 %, 200 %: the top doubles a level's reward.
inline const FloatRange kEarningsValueRange{1.0f, 2.0f};

// ---- Bot's upgrade -----------------------------------------------------------------------------
/// Ten raises to the top: a level start's 1 to 5 raises give 1.1 to 1.5, the most of them more than
/// the player's arrow gives at its top (1.25). The bot keeps the duel where it was tuned for a player who
/// spends, and spending pays: the wins per attempt of a player who spends and of one who does not are in
/// docs/progression.md.
constexpr int kBotMaxUpgradeLevel = 10;
constexpr float kBotArrowTopValue = 2.0f;
static_assert(tuning::Quotes(1.0f + 1.0f * (kBotArrowTopValue - 1.0f) / kBotMaxUpgradeLevel, 1.1f, 1e-5f) &&
              tuning::Quotes(1.0f + 5.0f * (kBotArrowTopValue - 1.0f) / kBotMaxUpgradeLevel, 1.5f, 1e-5f) &&
              1.5f > kArrowTopValue);
inline const FloatRange kBotArrowValueRange{1.0f, kBotArrowTopValue};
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
