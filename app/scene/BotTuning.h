#pragma once

#include "game/bot/DirectionSettings.h"
#include "toolkit/utils/FloatRange.h"

/// The bot's aim, from its easiest (difficulty 0: level index 0) to its hardest (difficulty 1:
/// level index 10 and on). Forces are shares of the full joystick: 1 throws at 17.5 m/s. Arena
/// facts this rests on (Tuning.h): the bot stands at x = 3.2, the wall's near edge is 0.4 to 4 m
/// from it and starts 3 m up, the basket hangs 1.2 m above the wall's top.
namespace bottuning {

/// Easy: mostly wild throws, soft ones that often drop short of the wall, a few at the bricks
/// and the basket: the player out-scores it while learning the throw.
inline DirectionSettings EasyDirections() {
    return {{{AIDirectionType::Randrom, 3.0f},
             {AIDirectionType::Basket, 0.3f},
             {AIDirectionType::AlmostBasket, 0.7f},
             {AIDirectionType::MainPlayer, 0.5f},
             {AIDirectionType::Bricks, 2.0f}}};
}
inline const FloatRange kEasyForce{0.45f, 0.75f};

/// Hard: most throws into the densest bricks at a strength that reaches them, the basket double
/// throw now and then, and shots at the player that break the player's aim.
inline DirectionSettings HardDirections() {
    return {{{AIDirectionType::Randrom, 0.6f},
             {AIDirectionType::Basket, 0.8f},
             {AIDirectionType::AlmostBasket, 0.4f},
             {AIDirectionType::MainPlayer, 1.2f},
             {AIDirectionType::Bricks, 5.0f}}};
}
inline const FloatRange kHardForce{0.7f, 1.0f};

}  // namespace bottuning
