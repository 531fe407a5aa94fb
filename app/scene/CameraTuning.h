#pragma once

#include "app/scene/Tuning.h"
#include "engine/math/MathTypes.h"
#include "toolkit/utils/FloatRange.h"

/// The camera rig's tuning. The follower's target stands at the arena's centre on the ground, so its
/// offsets are the camera's spots. The screens (laid out on 1080 × 1920, fitted whole: a 3:4 screen
/// keeps these shares of its height), from the top: the menu's title letters end at 32 % of the
/// height, its drag hint spans 71.6-78.4 % and its "tap to play" band starts at 89.8 %; during play
/// the progress bar ends at 14 %. Walls stand on y = 3 and are up to 31 bricks (7.75 m) tall;
/// baskets hang up to 12.3 m (top of the hoop); characters are 1.25 m tall at x = ±3.2.
namespace cameratuning {

// ---- Spots -------------------------------------------------------------------------------------
/// Play: the arena's own framing (Tuning.h): the widest wall, both throwers and the highest basket
/// below the progress bar on a 9:16 screen.
constexpr engine::Vector3 kPlayOffset = tuning::kCameraPosition;
/// The menu: 4.4 m farther back and 0.8 m higher, where the tallest wall fits between the title and
/// the drag hint and both characters between the hint and the "tap to play" band, 4 px clear of each
/// on a 9:16 screen (the spot with the most room; at the play spot the title would hide the top of
/// the tall walls). A level load puts the camera here at once, out of sight of the player, and the
/// first tap glides it in to play.
constexpr engine::Vector3 kMenuOffset{0.0f, 7.42f, -29.4f};
/// The glide in from the menu (4.5 m) lands within 5 cm in 0.8 s: a move the eye follows, over
/// before the first aim has settled.
constexpr float kSmoothTime = 0.25f;
constexpr float kMaxSpeed = 100.0f;

// ---- Screen shapes -----------------------------------------------------------------------------
/// The spots above are laid out for 9:16.
constexpr engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};
/// Metres along the view per unit of aspect correction. The field of view is vertical, so a 3:4
/// tablet already keeps the phone's vertical framing and only shows more at the sides: it comes
/// 0.3 m closer (correction +0.25), all the menu's 4 px of room allow before the tallest wall meets
/// the title. A narrower phone (9:19.5, correction -0.22) backs off 0.26 m to keep the throwers
/// clear of the edges in play.
constexpr engine::Vector3 kAspectZoom{0.0f, 0.0f, 1.2f};

// ---- Shake -------------------------------------------------------------------------------------
/// Stress added by a blast of one brick and by one of 14 or more (a hard hit at the first
/// upgrade): the shake goes with trauma squared, so a nudge stays a tremor (4 % of the largest
/// shake) and the biggest blast shakes a third as hard as the largest.
inline const FloatRange kBlastStress{0.2f, 0.6f};
constexpr int kBigBlastBricks = 14;
/// A character knocked by a ball: a quarter of the largest shake, felt on either side.
constexpr float kCharacterHitStress = 0.5f;
/// A basket: a short thump, a sixth of the largest shake.
constexpr float kBasketStress = 0.4f;

}  // namespace cameratuning
