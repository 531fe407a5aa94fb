#pragma once

#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "app/scene/TuningChecks.h"
#include "engine/math/MathTypes.h"
#include "toolkit/utils/FloatRange.h"

/// The camera rig's tuning. The follower's target stands at the arena's centre on the ground, so its
/// offsets are the camera's spots; the arena's framing derives both from what must be seen and the
/// overlay's bands (ScreenLayout.h) at every screen shape.
namespace cameratuning {

// ---- Framing -----------------------------------------------------------------------------------
/// Everything a level shows and play reaches must stay in view: the arena's width between its side
/// walls, from just under the ground (the shadows) to as high as a full drag straight up climbs.
/// A character lands from a teleport no higher than its flash still fits under that, and no nearer
/// a side wall than its body allows: the flash, wider than the body, sets the reach at the sides.
constexpr float kReachTop = 13.0f;
constexpr float kLandingTop = kReachTop - 0.5f * throwtuning::kFlashSize;
constexpr float kLandingHalfWidth = tuning::kArenaHalfWidth - throwtuning::kBodyRadius;
constexpr float kReachHalfWidth = kLandingHalfWidth + 0.5f * throwtuning::kFlashSize;
/// Toward the camera and away, the flash reaches farthest (the held ball sits 0.65 m in front).
constexpr float kReachDepth = 0.5f * throwtuning::kFlashSize;
constexpr float kGroundMargin = 0.15f;
/// A screen keeps this share of its width clear at each side.
constexpr float kSideMargin = 0.02f;
/// The level's pieces as they are framed: a hoop's half width and half height at its largest, and
/// a character's half width with its hands.
constexpr engine::Vector2 kHoopHalfSize{0.75f, 0.45f};
constexpr float kCharacterHalfWidth = 0.75f;

/// The glide in from the menu lands within 5 cm in 0.8 s: a move the eye follows, over before the
/// first aim has settled.
constexpr float kSmoothTime = 0.25f;
constexpr float kMaxSpeed = 100.0f;

// ---- Shake -------------------------------------------------------------------------------------
/// Stress added by a blast of one brick and by one of 14 or more (a hard hit at the first
/// upgrade): the shake goes with trauma squared, so a nudge stays a tremor (4 % of the largest
/// shake) and the biggest blast shakes a third as hard as the largest.
constexpr float kSmallBlastStress = 0.2f;
constexpr float kBigBlastStress = 0.6f;
inline const FloatRange kBlastStress{kSmallBlastStress, kBigBlastStress};
constexpr int kBigBlastBricks = 14;
/// A character knocked by a ball: a quarter of the largest shake, felt on either side.
constexpr float kCharacterHitStress = 0.5f;
/// A basket: a short thump, a sixth of the largest shake.
constexpr float kBasketStress = 0.4f;
static_assert(tuning::Quotes(kSmallBlastStress * kSmallBlastStress, 0.04f, 1e-4f) &&
              tuning::Quotes(kBigBlastStress * kBigBlastStress, 1.0f / 3.0f, 0.03f) &&
              tuning::Quotes(kCharacterHitStress * kCharacterHitStress, 1.0f / 4.0f, 1e-4f) &&
              tuning::Quotes(kBasketStress * kBasketStress, 1.0f / 6.0f, 0.01f));

}  // namespace cameratuning
