#pragma once

#include "engine/math/MathTypes.h"

/// The reward loop's screens: the level-end panels, the coin counter and the upgrade buttons.
/// Overlay sizes are reference pixels (1080 × 1920).
namespace paneltuning {

// ---- Coins -------------------------------------------------------------------------------------
constexpr engine::Color kCoinColor{1.0f, 0.80f, 0.20f, 1.0f};
/// Coin images in a reward's spray: enough to read as a shower, few enough to follow as they land.
constexpr int kFlyingCoins = 12;
/// How far the coins spray around the reward: about half the card's width, clear of its edges.
constexpr int kCoinSprayRange = 220;
/// Spray, flight and stagger as designed (1 s, 1 s at most, 0.05 s per coin): a reward lands
/// within about two and a half seconds of the press, short enough not to hold up the next level.
constexpr float kCoinSprayDuration = 1.0f;
constexpr float kCoinFlightDuration = 1.0f;
constexpr float kCoinFlightStagger = 0.05f;

// ---- Upgrade buttons ---------------------------------------------------------------------------
/// An unaffordable button shrinks a little under its dim cover, so the affordable ones stand out.
constexpr float kUpgradeActiveScale = 1.0f;
constexpr float kUpgradeInactiveScale = 0.92f;
/// The price pill of an affordable raise: the game's go colour.
constexpr engine::Color kAffordableColor{0.22f, 0.72f, 0.35f, 1.0f};
constexpr engine::Color kUnaffordableColor{0.35f, 0.37f, 0.45f, 1.0f};
/// Headers of the arrow and ball upgrades; the earnings upgrade writes its own ("100% Earnings").
inline constexpr const char* kArrowHeader = "Long Arrow";
inline constexpr const char* kBallHeader = "Big Ball";

// ---- The held ball's upgrade pop --------------------------------------------------------------
/// The held ball's drawn size grows by what one size raise adds to the thrown ball: its 0.4 m
/// view times the top factor 0.5 spread over four raises.
constexpr float kHeldBallScaleChange = 0.05f;
/// Sparks for an arrow raise, in the aim arrow's colour.
constexpr engine::Color kArrowUpgradeColor{1.0f, 0.78f, 0.35f, 1.0f};

// ---- Level-end panels --------------------------------------------------------------------------
/// The player's name on the panels, beside the bot's.
inline constexpr const char* kPlayerName = "YOU";
constexpr engine::Color kCollectColor{0.22f, 0.72f, 0.35f, 1.0f};
/// Nearly opaque: the wall behind must not read through the numbers.
constexpr engine::Color kCardColor{0.10f, 0.13f, 0.28f, 0.95f};

}  // namespace paneltuning
