#pragma once

#include <cstdint>

/// Where the bot aims a throw.
enum class AIDirectionType : int32_t {
    /// Any direction in the play plane.
    Randrom = 0,
    /// At the basket, swinging sideways when the basket is higher than the bot.
    Basket = 1,
    /// At the basket, deflected a little.
    AlmostBasket = 2,
    /// At the human player's character.
    MainPlayer = 3,
    /// Into the densest bricks within reach.
    Bricks = 4,
};
