#pragma once

#include <cstdint>

/// The kinds of HUD counter; the game shows coins.
enum class ScoreType : int32_t { Coin = 0, Money = 1, Gem = 2, Wood = 3, Heart = 4 };
