#pragma once

#include "app/scene/TuningChecks.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "game/ball/BallFlight.h"
#include "game/player/PlayerController.h"

/// The throw's tuning: characters, balls, blast, level race. Arena facts this rests on (Tuning.h):
/// characters at x = ±3.2 on the ground, walls of 0.25 m bricks from y = 3 up, centred on x = 0,
/// side walls at x = ±5.6. The first picture is 106 bricks, won at 95 % (levels.json; the ShippedLevels
/// test keeps this and the other tuning headers' content figures true).
namespace throwtuning {

// ---- Throw -------------------------------------------------------------------------------------
/// The longest drag, in joystick units. The bot's joystick is as long as the player's, so one
/// velocity factor and one mass serve both sides.
constexpr float kJoystickLength = 1.25f;
/// A full-power drag is this share of the screen's shorter side (189 px on a 540 × 960 window,
/// 269 px on a 768 × 1024 one): long enough to aim finely, short enough for a thumb. The pointer's
/// units follow from it, and with them the dead zone: the joystick's 0.1 is 2.8 % of the shorter
/// side (15 px at 540 wide), past a shaky tap but reached by any real drag.
constexpr float kFullDragShareOfScreen = 0.35f;
constexpr float kPointerUnitsPerShortSide = kJoystickLength / kFullDragShareOfScreen;
static_assert(tuning::Quotes(kFullDragShareOfScreen * 540.0f, 189.0f, 0.5f) &&
              tuning::Quotes(kFullDragShareOfScreen * 768.0f, 269.0f, 0.5f));
static_assert(tuning::Quotes(0.1f / kPointerUnitsPerShortSide, 0.028f, 0.0005f) &&
              tuning::Quotes(0.1f / kPointerUnitsPerShortSide * 540.0f, 15.0f, 0.5f));
/// Drag → throw speed. A full drag throws at 17.5 m/s: across the arena and over the tallest wall;
/// the wall's centre is reached with about half a drag; a drag of 0.25 is already a blast (3.5 m/s).
constexpr float kVelocityModifier = 14.0f;
static_assert(tuning::Quotes(kJoystickLength * kVelocityModifier, 17.5f, 0.005f) &&
              tuning::Quotes(0.25f * kVelocityModifier, 3.5f, 0.005f));

// ---- Ball --------------------------------------------------------------------------------------
/// Nearly two bricks across: big enough to read at a glance on a phone, and a blast starts
/// three bricks wide.
constexpr float kBallRadius = 0.2f;
/// A ball faster than a brisk lob (9 m/s) trails five fading ghosts of itself, a frame apart.
constexpr float kTrailMinSpeed = 9.0f;
constexpr int kTrailGhosts = 5;
constexpr float kTrailAlpha = 0.35f;
/// Light next to a character (1.2): a hard hit shoves it a metre or less.
constexpr float kBallMass = 0.25f;
/// Lively bounces off the ground; off a brick (bounciness 0) it comes back at a fifth of its speed.
constexpr float kBallBounciness = 0.4f;
/// A ball rolling on the ground comes to rest in a couple of seconds instead of circling the arena.
constexpr float kBallDrag = 0.15f;
constexpr float kBallAngularDrag = 1.5f;
/// Extra downward pull on top of the world's 9.81: a punchier arc and a ball that is back on the
/// ground sooner, while a full drag still crosses the arena.
constexpr engine::Vector3 kBallExtraGravity{0.0f, -2.0f, 0.0f};
/// How a thrown ball flies, for throws aimed to drop through a point: the world's pull and the extra,
/// the drag, stepped as the physics steps it.
inline BallFlight ThrownBallFlight() {
    return {9.81f - kBallExtraGravity.y, kBallDrag, engine::Time::kDefaultFixedDeltaTime};
}

/// Blast reach per unit of impact speed, over the arrow upgrade's value (1 at the first level; the
/// player's arrow tops out at 1.25, the bot's at 2: EconomyTuning.h). A hard hit (about 14 m/s at the
/// wall) sweeps 0.84 m through a band three bricks wide: 8 to 14 bricks; the slowest blast (3.5 m/s)
/// takes 2 to 4. At value 2 half as deep again. Chosen from played levels (`python3 tools/balance`,
/// docs/balance.md): the autopilot clears the first picture alone in 30 s at the median, and the
/// levels with the bot last 34 to 62 s at the median (docs/progression.md).
constexpr float kBlastReachAtFirstLevel = 0.06f;
constexpr float kBlastReachAtValueTwo = 0.09f;
static_assert(tuning::Quotes(14.0f * kBlastReachAtFirstLevel, 0.84f, 0.005f) &&
              tuning::Quotes(kBlastReachAtValueTwo, 1.5f * kBlastReachAtFirstLevel, 1e-6f));
inline engine::AnimationCurve AffectRadiusFactor() {
    return engine::AnimationCurve::Linear(1.0f, kBlastReachAtFirstLevel, 2.0f, kBlastReachAtValueTwo);
}
/// Sideways kick (m/s, random in the disc) given to each loose brick: enough to scatter a cluster
/// before it falls, not enough to fling bricks off the screen.
inline engine::AnimationCurve ForceFactor() {
    return engine::AnimationCurve::Linear(1.0f, 2.5f, 2.0f, 4.0f);
}

// ---- Character ---------------------------------------------------------------------------------
/// A recoil of 1.1 × a full drag moves it back at 1.15 m/s: a visible hop that friction stops
/// within a hand's breadth.
constexpr float kCharacterMass = 1.2f;
static_assert(tuning::Quotes(PlayerController::kRecoilFactor * kJoystickLength / kCharacterMass, 1.15f,
                             0.005f));
/// A soft pill a metre and a quarter tall, big enough to read on a phone from the camera's 25 m.
constexpr float kBodyRadius = 0.5f;
constexpr float kBodyHeight = 1.25f;
constexpr float kStandHeight = 0.5f * kBodyHeight;
/// Two characters' centres nearer than this across and up overlap: a landing steps that far beside
/// the other, the two bodies' width and a 0.2 m gap that keeps their outlines apart on a phone.
constexpr engine::Vector2 kBodyClearance{2.0f * kBodyRadius + 0.2f, kBodyHeight};
/// Where the character holds its ball, from its centre: a ball lying on the ground is met here, so
/// fetching a grounded ball lands the character on its feet. The first ball of a level waits
/// 0.43 m from it, so the first tap takes it at once.
constexpr engine::Vector3 kBallSpotOffset{0.0f, kBallRadius - kStandHeight, 0.0f};
/// The drawn held ball sits at chest height in front of the body, where winding back never sinks
/// it into the ground.
constexpr engine::Vector3 kGripOffset{0.0f, 0.5f, -0.65f};
/// How far the held ball winds back against the aim.
constexpr float kHeldBallMaxRadius = 0.3f;
constexpr float kHandRadius = 0.14f;
/// Hands either side of the held ball, just touching it.
constexpr float kHandSpacing = kBallRadius + kHandRadius - 0.03f;
constexpr float kEyeSize = 0.22f;
constexpr float kPupilSize = 0.11f;
/// The teleport flash, a little wider than the character.
constexpr float kFlashSize = 1.6f;

// ---- Aim arrow ---------------------------------------------------------------------------------
/// The arrow starts just outside the body (radius 0.5) and, at 24 pixels a metre, is 0.67 m wide
/// (its shaft 0.42 m) and 0.67 m long with no drag, bold enough to read on a phone from the far
/// camera of a tall one; a full drag adds the joystick's 1.25, 1.9 m in all. Its colour runs from
/// pale yellow to hot red with the drag's power.
constexpr float kArrowDistanceFromCenter = 0.6f;
constexpr float kArrowPixelsPerUnit = 24.0f;
constexpr engine::Color kArrowWeakColor{1.0f, 0.92f, 0.5f, 1.0f};
constexpr engine::Color kArrowStrongColor{1.0f, 0.32f, 0.16f, 1.0f};

// ---- Level race --------------------------------------------------------------------------------
/// Two basket passes: with the lobs that drop in (Autopilot.cpp, BotTuning.h) the player scores in
/// 23 % of the bot levels and the bot in a third, and two passes decide 15 % of them
/// (docs/progression.md), a race beside the bricks that a lucky single pass does not end; three passes
/// decided 0 to 4 % (24 seeds).
constexpr int kBallsCountForWin = 2;

// ---- Colours -----------------------------------------------------------------------------------
/// Each ball is a brighter shade of its thrower, as are the bricks it knocks loose.
constexpr engine::Color kPlayerBallColor{0.45f, 0.75f, 1.0f, 1.0f};
constexpr engine::Color kBotBallColor{1.0f, 0.6f, 0.45f, 1.0f};
constexpr engine::Color kEyeColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kPupilColor{0.1f, 0.1f, 0.16f, 1.0f};
constexpr float kFlashAlpha = 0.5f;
constexpr engine::Color kSparkColor{1.0f, 0.95f, 0.7f, 1.0f};
constexpr engine::Color kSparkColorAlternative{1.0f, 0.75f, 0.3f, 1.0f};

// ---- Blast chips and dust ----------------------------------------------------------------------
/// A knocked brick throws one and a half chips, so a one-brick knock shows 4 (the least) and a
/// forty-brick blast 60 (the most), over four times the spread; 240 alive at once cover four such
/// blasts in the chips' 0.9 s life.
constexpr float kChipsPerBrick = 1.5f;
constexpr int kLeastChips = 4;
constexpr int kMostChips = 60;
constexpr int kChipCap = 240;
static_assert(40.0f * kChipsPerBrick == static_cast<float>(kMostChips) &&
              kChipsPerBrick < static_cast<float>(kLeastChips) && kChipCap == 4 * kMostChips);
/// One puff per four bricks: a single knock puffs once, a blast of forty or more a cloud of ten.
constexpr float kDustPerBrick = 0.25f;
constexpr int kMostDust = 10;
constexpr int kDustCap = 40;
static_assert(40.0f * kDustPerBrick == static_cast<float>(kMostDust));
/// Sixteen bricks and more spread as widely as the blast can: four times a single knock's width,
/// chips and puffs twice as fast and as big.
constexpr float kMostBlastSpread = 4.0f;
/// The chips are the thrower's knocked bricks' tint with white; the dust a warm grey that fades.
constexpr engine::Color kChipColorAlternative{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kDustColor{0.82f, 0.78f, 0.72f, 0.55f};

}  // namespace throwtuning
