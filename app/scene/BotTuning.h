#pragma once

#include "game/bot/DirectionSettings.h"
#include "toolkit/utils/FloatRange.h"

/// The bot's aim, from its easiest (difficulty 0: level index 0) to its hardest (difficulty 1:
/// level index 10 and on). Forces are shares of the full joystick: 1 throws at 17.5 m/s. Arena
/// facts this rests on (Tuning.h, levels.json): the bot stands at x = 3.2; the walls are 3 to 8 m wide
/// (12 to 32 bricks) on x = 0, so their near edge lies from 1.7 m short of the bot to 0.8 m past it,
/// and they start 3 m up; the basket hangs 1.2 m above the wall's top.
namespace bottuning {

/// Easy: mostly wild throws, soft ones that often drop short of the wall, a few at the bricks
/// and the basket: the player out-scores it while learning the throw. Softer than the hard range by
/// more than its upgrades add: with the bot's random arrow raises at every level start (1.1 to 1.5),
/// [0.45, 0.75] let a player with no coins yet win the first bot level only 74 % of the time;
/// [0.35, 0.65] gave 91 %, and 100 % once the autopilot aimed from where it throws (docs/balance.md).
inline DirectionSettings EasyDirections() {
    return {{{AIDirectionType::Randrom, 3.0f},
             {AIDirectionType::Basket, 0.3f},
             {AIDirectionType::AlmostBasket, 0.7f},
             {AIDirectionType::MainPlayer, 0.5f},
             {AIDirectionType::Bricks, 2.0f}}};
}
inline const FloatRange kEasyForce{0.35f, 0.65f};

/// Hard: most throws into the densest bricks at a strength that reaches them, the basket double
/// throw now and then, and shots at the player that break the player's aim. The force decides the
/// duel more than the weights: against the casual autopilot over 100 seeds (before the bot's
/// upgrades), a hard range of [0.7, 1] won level index 10 for the bot 61 % of the time, [0.6, 0.9]
/// 34 %, [0.62, 0.92] 44 %; with its upgrades and a player who buys now and then, 54 %. Once walls
/// were filed in a balanced order (contacts fall a little differently), [0.62, 0.92] won 68 % for
/// the bot and [0.56, 0.86] 54 %: a fair duel again. With the player's arrow and ball upgrades cut
/// back (EconomyTuning.h), [0.56, 0.86] let a player who buys nothing win about half the attempts from
/// level index 10 on, one who spends everything 80 %; [0.62, 0.92] took the first to 9 to 39 %;
/// [0.60, 0.90], with six walls' own bot difficulty a little below the top (levels.json), keeps the
/// first at 24 to 62 % and the second at 49 to 79 % (progressions of 36 seeds).
/// Against the autopilot once it aimed from where it throws, with its full drag (Autopilot.cpp), the
/// range [0.60, 0.90] and 1.6 random throws lost 88 to 100 % of the attempts at every index; [0.85,
/// 1.0], 0.6 random and 1.2 at the basket (a lob that now drops in) keep a spending player at 49 to
/// 83 % from index 8 on and one who buys nothing at 26 to 73 % (progressions of 24 seeds, 60 attempts).
inline DirectionSettings HardDirections() {
    return {{{AIDirectionType::Randrom, 0.6f},
             {AIDirectionType::Basket, 1.2f},
             {AIDirectionType::AlmostBasket, 0.4f},
             {AIDirectionType::MainPlayer, 1.2f},
             {AIDirectionType::Bricks, 4.0f}}};
}
inline const FloatRange kHardForce{0.85f, 1.0f};

/// A basket throw is lobbed around the wall to come down through the hoop, as steeply as its drawn
/// force allows between these angles below the horizontal (steep enough to clear the rim's tube),
/// then swung sideways by up to half the jitter along x on its unit direction (from above it is not
/// swung). Thrown straight at the hoop, the bot scored in 2 % of its levels; lobbed with a jitter of
/// 0.2, in 5 to 15 %; of 0.1, in 10 to 50 % (24 seeds), the race then deciding about a tenth of the
/// bot levels with two passes to win (ThrowTuning.h).
constexpr float kBasketDescentDegrees = 60.0f;
constexpr float kBasketMinDescentDegrees = 30.0f;
constexpr float kBasketJitter = 0.1f;

}  // namespace bottuning
