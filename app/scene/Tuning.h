#pragma once

#include "engine/math/MathTypes.h"
#include "toolkit/utils/FloatRange.h"

/// Every value of the game scene that a designer tunes, in one place. World units are metres; the
/// play plane is z = 0 with y up; the camera looks along +z from the front.
namespace tuning {

// ---- Arena -------------------------------------------------------------------------------------
/// Half the arena's width, to the side walls' inner faces; the camera keeps it all in view.
constexpr float kArenaHalfWidth = 5.6f;
/// The side walls' height: far above what any throw reaches (a full drag straight up climbs about
/// 13 m), so no ball ever leaves the arena over them.
constexpr float kArenaHeight = 60.0f;
/// The two characters' spots on the ground, player left and bot right.
constexpr engine::Vector3 kPlayerSpot{-3.2f, 0.0f, 0.0f};
constexpr engine::Vector3 kBotSpot{3.2f, 0.0f, 0.0f};

// ---- Camera ------------------------------------------------------------------------------------
/// Vertical; the camera's spots come from the arena's framing (CameraTuning.h).
constexpr float kCameraFieldOfView = 40.0f;
constexpr engine::Color kSkyColor{0.55f, 0.78f, 0.96f, 1.0f};
/// The sky's gradient: a backdrop beyond the ground's far end (400 m back), tall and wide enough to
/// fill a 16:9 screen from the farthest camera spot, its foot below the horizon.
constexpr engine::Color kSkyHorizonColor{0.86f, 0.93f, 0.99f, 1.0f};
constexpr engine::Color kSkyZenithColor{0.33f, 0.60f, 0.93f, 1.0f};
constexpr float kSkyDistance = 390.0f;
constexpr float kSkyBottom = -40.0f;
constexpr float kSkyHeight = 320.0f;
constexpr float kSkyWidth = 2000.0f;

/// The ground as drawn: from behind the farthest camera spot (some 50 m back) far on toward the
/// horizon, and wide enough for a 16:9 screen there.
constexpr float kGroundViewFront = 100.0f;
constexpr engine::Vector3 kGroundViewSize{600.0f, 1.0f, 500.0f};

/// The wall's shadow on the ground: its picture's width and half a metre each side, 4 m deep
/// (the bricks are one deep, so the sun's slant is what makes it wide), as dark as a character's
/// under a wall on the ground and never quite gone however high a wall floats (the shipped walls
/// stand 3 m up).
constexpr float kWallShadowSideMargin = 0.5f;
constexpr float kWallShadowDepth = 4.0f;
constexpr float kWallShadowStrength = 0.45f;
constexpr float kWallShadowFadeHeight = 10.0f;
constexpr float kWallShadowLeastStrength = 0.15f;

// ---- Ground palette (one picked per start) -------------------------------------------------------
constexpr engine::Color kGroundInitial{0.55f, 0.75f, 0.45f, 1.0f};
constexpr engine::Color kGroundPalette[] = {
    {0.55f, 0.78f, 0.45f, 1.0f},  // meadow
    {0.93f, 0.80f, 0.55f, 1.0f},  // sand
    {0.60f, 0.70f, 0.90f, 1.0f},  // lagoon
    {0.90f, 0.62f, 0.66f, 1.0f},  // blossom
};

// ---- Wall --------------------------------------------------------------------------------------
/// A brick is half a unit cell, and cells are half a metre at scale 1: with a scale of 0.5 a
/// brick is 0.25 m, small enough for a 32-pixel picture to fit the screen.
constexpr float kBrickScaleFactor = 0.5f;
constexpr float kBrickObjectSize = 0.5f;
constexpr float kBrickSpacing = kBrickScaleFactor * kBrickObjectSize;
static_assert(kBrickSpacing == 0.25f && 32.0f * kBrickSpacing < 2.0f * kArenaHalfWidth);
/// The drawn cube (world size) is a little smaller than its cell, so the joints read as mortar.
constexpr float kBrickViewSize = 0.22f;
/// A brick knocked loose by the player's ball, and by the bot's: translucent at the end of its fade.
constexpr engine::Color kPlayerBrickColor{0.25f, 0.55f, 1.0f, 0.75f};
constexpr engine::Color kBotBrickColor{1.0f, 0.38f, 0.32f, 0.75f};
constexpr float kBrickMass = 0.2f;

// ---- Basket ------------------------------------------------------------------------------------
constexpr engine::Color kBasketColor{1.0f, 0.55f, 0.12f, 1.0f};

// ---- Characters (stand-ins) ----------------------------------------------------------------------
constexpr engine::Color kPlayerColor{0.25f, 0.55f, 1.0f, 1.0f};
constexpr engine::Color kBotColor{1.0f, 0.38f, 0.32f, 1.0f};

// ---- Game speed ----------------------------------------------------------------------------------
/// Normal speed from the first level to the fourth (index 3), where it stays unless a level sets its
/// own (levels.json: the middle walls run faster, the biggest slower). The bot throws on the game's
/// clock while a player aims and thinks in real seconds, so a faster game is a harder duel: past the
/// last level, where every replayed wall plays at this top, 1.25 let a player who spends everything
/// win 49 to 70 % of the attempts at an index, 1.4 44 to 58 % (docs/progression.md). Aiming
/// slows to 0.2.
inline const FloatRange kNormalTimeScale{1.0f, 1.4f};

// ---- Screens -----------------------------------------------------------------------------------
constexpr engine::Color kPanelColor{0.10f, 0.13f, 0.28f, 0.78f};
constexpr engine::Color kAccentColor{1.0f, 0.70f, 0.15f, 1.0f};
constexpr engine::Color kTextOutline{0.08f, 0.10f, 0.20f, 0.9f};
/// Seconds of game time between a loss and the game-over panel.
constexpr float kGameOverPopupDelay = 0.1f;

}  // namespace tuning
