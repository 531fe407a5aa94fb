#pragma once

/// The overlay's bands along the screen's top and bottom edges, in reference pixels (1080 × 1920,
/// fitted whole), which the camera frames the arena between. The screens lay their pieces out in
/// these bands; the camera keeps the level out of them.
namespace screenlayout {

/// Always up: level label, progress bar, the two score groups and the coin counter end here (the
/// score groups' foot), and the buttons in the corners above it.
constexpr float kHudFoot = 470.0f;
/// Each side's score group in its top corner.
constexpr float kScoreWidth = 280.0f;
constexpr float kScoreHeight = 190.0f;
/// The menu's title and "tap to play" stack under the HUD.
constexpr float kTitleTop = kHudFoot + 20.0f;
constexpr float kTitleHeight = 170.0f;
constexpr float kPlayTop = kTitleTop + kTitleHeight;
constexpr float kPlayHeight = 100.0f;
/// The upgrade buttons along the menu's foot, and the drag hint just above them.
constexpr float kUpgradeBand = 270.0f;
constexpr float kHintBottom = kUpgradeBand + 14.0f;
constexpr float kHintHeight = 120.0f;
/// Room kept between the overlay and what the camera frames.
constexpr float kGap = 12.0f;

constexpr float kMenuTopInset = kPlayTop + kPlayHeight + kGap;
constexpr float kMenuBottomInset = kHintBottom + kHintHeight + kGap;
constexpr float kPlayTopInset = kHudFoot + kGap;
constexpr float kPlayBottomInset = kGap;

}  // namespace screenlayout
