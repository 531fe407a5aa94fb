#pragma once

#include "app/scene/UiBuild.h"

/// The overlay's bands along the screen's top and bottom edges, in reference pixels (1080 × 1920,
/// fitted whole), which the camera frames the arena between. The screens lay their pieces out in
/// these bands; the camera keeps the level out of them.
namespace screenlayout {

/// Always up: level label, progress bar, the two score groups and the coin counter end here (the
/// score groups' foot), and the buttons in the corners above it.
constexpr float kHudFoot = 470.0f;
/// Each side's score group in its top corner, this far in from the screen's side.
constexpr float kScoreWidth = 280.0f;
constexpr float kScoreHeight = 190.0f;
constexpr float kScoreSideInset = 20.0f;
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

// ---- Where each piece of the overlay sits: anchor on its parent, offset, size -------------------
using uibuild::Place;

/// The HUD's top row: restart and music on the left, the level label in the middle, sound and
/// haptics on the right, all on one line; the progress bar and the coin counter below it.
namespace hud {
constexpr float kRowY = -140.0f;
constexpr Place kLevelLabel{{0.5f, 1.0f}, {0, kRowY}, {600, 120}};
constexpr Place kRestart{{0.0f, 1.0f}, {120, kRowY}, {150, 150}};
constexpr Place kMusic{{0.0f, 1.0f}, {290, kRowY}, {150, 150}};
constexpr Place kSound{{1.0f, 1.0f}, {-290, kRowY}, {150, 150}};
constexpr Place kHaptics{{1.0f, 1.0f}, {-120, kRowY}, {150, 150}};
/// A round button's icon, and the two states of a switch.
constexpr Place kButtonIcon{{0.5f, 0.5f}, {0, 0}, {96, 96}};
constexpr Place kProgressBar{{0.5f, 1.0f}, {0, -250}, {760, 44}};
constexpr Place kCoinCounter{{0.5f, 1.0f}, {0, -325}, {260, 80}};
constexpr Place kCoinCounterIcon{{0.0f, 0.5f}, {44, 0}, {60, 60}};
constexpr Place kCoinCounterAmount{{0.5f, 0.5f}, {30, 0}, {180, 80}};
/// The pause button: the top row is full, so under it, between the player's score and the coin
/// counter; its two bars this far either side of its middle.
constexpr Place kPause{
    {0.0f, 1.0f}, {kScoreSideInset + kScoreWidth + 55, -(kHudFoot - kScoreHeight / 2)}, {100, 100}};
constexpr float kPauseBarX = 14.0f;
constexpr engine::Vector2 kPauseBarSize{18, 52};
/// For developers, in the bottom-left corner.
constexpr Place kFrameTimes{{0.0f, 0.0f}, {250, 40}, {480, 60}};
}  // namespace hud

/// One side's score group (kScoreWidth × kScoreHeight): the leader's crown and the name along its
/// top, a brick and the count in the middle, the ball slots along its foot.
namespace scoregroup {
constexpr Place kLeaderMark{{0.0f, 1.0f}, {38, -30}, {44, 44}};
constexpr Place kName{{0.5f, 1.0f}, {12, -30}, {210, 48}};
constexpr Place kBrick{{0.5f, 1.0f}, {-100, -100}, {44, 44}};
constexpr Place kCount{{0.5f, 1.0f}, {28, -100}, {200, 104}};
/// The slots sit this far apart, centred, their middles this high over the group's foot.
constexpr float kSlotSpacing = 54.0f;
constexpr float kSlotY = 28.0f;
constexpr engine::Vector2 kSlotSize{42, 42};
}  // namespace scoregroup

/// The menu's title and "tap to play" under the HUD, and the drag hint above the upgrades.
namespace mainmenu {
constexpr Place kTitle{{0.5f, 1.0f}, {0, -(kTitleTop + kTitleHeight / 2)}, {1000, kTitleHeight}};
constexpr Place kTapToPlay{{0.5f, 1.0f}, {0, -(kPlayTop + kPlayHeight / 2)}, {900, kPlayHeight}};
constexpr Place kHint{{0.5f, 0.0f}, {0, kHintBottom + kHintHeight / 2}, {960, kHintHeight}};
/// The hand at the hint's left, the words beside it, not under it.
constexpr Place kHintHand{{0.0f, 0.5f}, {80, 0}, {88, 88}};
constexpr Place kHintWords{{0.0f, 0.5f}, {145 + 385, 0}, {770, 110}};
/// Over the wall's middle.
constexpr Place kWinBanner{{0.5f, 0.55f}, {0, 0}, {1000, 260}};
constexpr Place kWinBannerText{{0.5f, 0.5f}, {0, 0}, {960, 220}};
}  // namespace mainmenu

/// The upgrade band along the menu's foot: three buttons this far apart, each with its header, icon
/// and level over the price pill (or, in its place, the video purchase's marks).
namespace upgrade {
constexpr float kButtonSpacing = 345.0f;
constexpr engine::Vector2 kButtonSize{320, 240};
constexpr Place kHeader{{0.5f, 0.5f}, {0, 82}, {310, 60}};
constexpr Place kIcon{{0.5f, 0.5f}, {-70, 12}, {64, 64}};
constexpr Place kLevel{{0.5f, 0.5f}, {40, 12}, {170, 60}};
constexpr Place kPrice{{0.5f, 0.5f}, {0, -68}, {260, 76}};
constexpr Place kPriceCoin{{0.5f, 0.5f}, {-80, 0}, {50, 50}};
constexpr Place kPriceAmount{{0.5f, 0.5f}, {22, 0}, {160, 76}};
constexpr Place kVideoMark{{0.5f, 0.5f}, {0, 0}, {50, 50}};
}  // namespace upgrade

/// The level-end card over the screen's middle (where a finger rests): title, the two names with
/// "VS" between, both sides' result rows, the reward and the collect button.
namespace levelend {
constexpr Place kCard{{0.5f, 0.5f}, {0, 80}, {920, 800}};
constexpr Place kTitle{{0.5f, 0.5f}, {0, 320}, {880, 120}};
constexpr Place kPlayerName{{0.5f, 0.5f}, {-250, 215}, {340, 80}};
constexpr Place kVs{{0.5f, 0.5f}, {0, 215}, {120, 80}};
constexpr Place kBotName{{0.5f, 0.5f}, {250, 215}, {340, 80}};
constexpr Place kResults{{0.5f, 0.5f}, {0, 85}, {860, 200}};
/// The player's row above the middle of the results, the bot's below.
constexpr float kResultRowY = 50.0f;
constexpr Place kReward{{0.5f, 0.5f}, {0, -70}, {600, 140}};
constexpr Place kRewardCoin{{0.5f, 0.5f}, {-120, 0}, {90, 90}};
constexpr Place kRewardAmount{{0.5f, 0.5f}, {50, 0}, {260, 140}};
constexpr Place kCollect{{0.5f, 0.5f}, {0, -250}, {520, 170}};
/// The coins start on the reward and spray around a point above it.
constexpr Place kFlyingCoins{{0.5f, 0.5f}, {0, -70}, {0, 0}};
constexpr Place kSprayCentre{{0.5f, 0.5f}, {0, 60}, {0, 0}};
constexpr Place kFlyingCoin{{0.5f, 0.5f}, {0, 0}, {72, 72}};
}  // namespace levelend

/// One side's result row on a level-end card: its place mark, its bar with the knob, its percentage.
namespace resultrow {
constexpr engine::Vector2 kRowSize{860, 80};
constexpr Place kPlaceMark{{0.0f, 0.5f}, {40, 0}, {64, 64}};
constexpr Place kOtherPlace{{0.5f, 0.5f}, {0, 0}, {28, 28}};
constexpr Place kBar{{0.5f, 0.5f}, {-45, 0}, {540, 48}};
constexpr Place kKnob{{0.0f, 0.5f}, {0, 0}, {64, 64}};
constexpr Place kKnobRing{{0.5f, 0.5f}, {0, 0}, {64, 64}};
constexpr Place kKnobDot{{0.5f, 0.5f}, {0, 0}, {46, 46}};
constexpr Place kKnobTick{{0.5f, 0.5f}, {0, -46}, {12, 22}};
constexpr Place kPercent{{1.0f, 0.5f}, {-70, 0}, {130, 80}};
}  // namespace resultrow

/// The pause card: its title, then resume, restart and the three switch rows down its middle.
namespace pausecard {
constexpr Place kCard{{0.5f, 0.5f}, {0, 0}, {760, 1200}};
constexpr Place kTitle{{0.5f, 0.5f}, {0, 455}, {700, 120}};
constexpr float kResumeY = 285.0f;
constexpr float kRestartY = 115.0f;
constexpr float kHapticsY = -55.0f;
constexpr float kSoundY = -225.0f;
constexpr float kMusicY = -395.0f;
/// A row: a text button, or a switch's icon at the left and its word beside it.
constexpr engine::Vector2 kRowSize{560, 150};
constexpr Place kSwitchWord{{0.5f, 0.5f}, {60, 0}, {380, 150}};
constexpr Place kSwitchIcon{{0.0f, 0.5f}, {100, 0}, {96, 96}};
}  // namespace pausecard

/// Text heights, largest first.
namespace text {
/// The menu's title and the win banner.
constexpr float kHeadline = 150.0f;
/// The reward on a level-end card, and a side's bricks in its score group.
constexpr float kReward = 110.0f;
constexpr float kBrickCount = 100.0f;
/// A card's title ("LEVEL CLEARED!", "PAUSED").
constexpr float kCardTitle = 92.0f;
constexpr float kLevel = 84.0f;
/// What to press: "TAP TO PLAY", "COLLECT".
constexpr float kCall = 76.0f;
constexpr float kCardButton = 70.0f;
/// The names on a level-end card and the words of the pause card's switches.
constexpr float kCardWord = 62.0f;
constexpr float kCoinBalance = 56.0f;
constexpr float kVs = 54.0f;
constexpr float kHint = 50.0f;
constexpr float kPrice = 50.0f;
constexpr float kPercent = 48.0f;
constexpr float kUpgradeLevel = 44.0f;
constexpr float kUpgradeHeader = 38.0f;
constexpr float kScoreName = 38.0f;
/// The developers' frame times.
constexpr float kFrameTimes = 36.0f;
}  // namespace text

}  // namespace screenlayout
