#pragma once

#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "app/scene/TuningChecks.h"
#include "engine/core/Time.h"
#include "engine/math/MathTypes.h"
#include "game/ball/BasketController.h"

/// The basket's tuning: the hoop, its rim trigger, the celebration and the amount flyer. The basket's node
/// stands at the level's basket spot, the rim's height; the camera looks along +z from z = -25.
namespace baskettuning {

// ---- Hoop --------------------------------------------------------------------------------------
/// Ring and tube radii at the centre of the tube: a metre across, an opening of 0.82 m for a ball of 0.4 m,
/// twice the ball as on a real hoop: a lob from the floor goes in one time in a few, so a pass feels earned
/// but the basket race stays a real way to win.
constexpr float kRimRadius = 0.5f;
constexpr float kRimTubeRadius = 0.09f;
constexpr float kOpeningRadius = kRimRadius - kRimTubeRadius;
static_assert(tuning::Quotes(2.0f * kOpeningRadius, 0.82f, 0.005f) &&
              tuning::Quotes(kOpeningRadius, 2.0f * throwtuning::kBallRadius, 0.05f));
/// Degrees about x, top edge toward the camera: from 6.6 m up and 25 m away a level hoop would read as a
/// line.
constexpr float kRimTilt = -25.0f;
/// The baskets hang higher as the levels go on (7.2 m at first, up to 11.95 m: levels.json): the hoop grows
/// by a quarter as the difficulty rises, so the high ones stay worth aiming at. Everything on the basket
/// scales, the trigger too.
constexpr float kSmallestScale = 1.0f;
constexpr float kLargestScale = 1.25f;

// ---- Rim trigger -------------------------------------------------------------------------------
/// The fastest ball the trigger must never miss, nor count rising: well past any throw in play
/// (ThrowTuning.h).
constexpr float kFastestBallSpeed = 30.0f;
/// The basket judges a ball just outside its trigger (BasketController). Coming in over the top, the pose
/// before it touched lies above top + radius; going out under the bottom, the first pose after lies below
/// bottom − radius. So a top at rim + margin and a bottom at rim − margin make every ball that crosses the
/// trigger downward pass both height tests, at any speed and any radius: the trigger spans exactly the two
/// margins.
constexpr float kTriggerHeight = 2.0f * BasketController::kRimMargin;
/// As wide and deep as the opening: a ball counts when it drops through the opening's column. A ball entering
/// a side, lower down, is judged by where it came from, so a slanted ball through the opening (45° at 30 m/s:
/// 0.42 m sideways per step) counts as surely as a straight one.
constexpr float kTriggerWidth = 2.0f * kOpeningRadius;
/// No ball may cross the trigger between two steps unseen: its centre must land once in the trigger grown by
/// its radius, 0.4 + 2 × 0.2 = 0.8 m tall, against 0.6 m of travel per step at 30 m/s, with a quarter to
/// spare for gravity's gain. Bigger balls only make this and both height tests easier.
static_assert(kTriggerHeight + 2.0f * throwtuning::kBallRadius >
                  1.25f * kFastestBallSpeed * engine::Time::kDefaultFixedDeltaTime,
              "a fast ball could cross the rim trigger between two physics steps");

// ---- Celebration -------------------------------------------------------------------------------
/// The glow over the rim, a little larger so it haloes it; its alpha is the animation's.
constexpr float kOutlineScale = 1.08f;
constexpr engine::Color kOutlineColor{1.0f, 0.88f, 0.45f, 0.2f};
/// Sparks that drop through the hoop with the ball, in the basket's orange and a hot white.
constexpr engine::Color kPassSparkColor = tuning::kBasketColor;
constexpr engine::Color kPassSparkColorAlternative{1.0f, 0.95f, 0.75f, 1.0f};

// ---- Amount flyer ------------------------------------------------------------------------------
/// Above the rim and in front of it, so the text never sinks into the hoop; 0.6 m type is some 30 px on a
/// phone.
constexpr engine::Vector3 kFlyerOffset{0.0f, 0.5f, -0.6f};
constexpr float kFlyerFontSize = 0.6f;
/// What a pass gives: a basket toward the basket race, not coins ("+1 BASKET").
inline constexpr const char* kFlyerPostfix = " BASKET";
/// A metre and a half of rise in its second: clear of the hoop before it fades.
constexpr engine::Vector3 kFlyerRise{0.0f, 1.5f, 0.0f};
/// The player's gains in the coins' gold, the bot's in its own red; one dark outline reads on sky and wall
/// alike.
constexpr engine::Color kPositiveFlyerColor = tuning::kAccentColor;
constexpr engine::Color kNegativeFlyerColor = tuning::kBotColor;
constexpr engine::Color kFlyerOutlineColor = tuning::kTextOutline;
/// A blast's count rises from the ball in its thrower's colour, a little lighter to read on the wall.
constexpr engine::Color kPlayerBlastColor{0.45f, 0.72f, 1.0f, 1.0f};
constexpr engine::Color kBotBlastColor{1.0f, 0.55f, 0.5f, 1.0f};
constexpr float kFlyerOutlineWidth = 0.08f;

}  // namespace baskettuning
