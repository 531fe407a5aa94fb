#pragma once

#include <string>

#include "app/content/LevelManifest.h"

/// A quick headless game of one level of a manifest, the autopilot on the player's side: whether a share
/// of the wall can be knocked loose at all is decided by playing it, under the same rule as a headless
/// run (a level that is not decided in ten minutes of play never ends), rather than guessed from the
/// number of its bricks.
namespace level_trial {

/// Ten minutes of play at the headless step: past that, a level counts as one nobody finishes.
constexpr int kFramesPerLevel = 60 * 600;
/// Every trial plays the same game.
constexpr uint64_t kSeed = 1;

/// Empty when the level at index place of manifest is decided (won or lost, by bricks or baskets) within
/// kFramesPerLevel frames; otherwise what went wrong, for --check-levels. Needs no store and saves nothing.
std::string Play(const LevelManifest& manifest, const LevelEntry& level);

}  // namespace level_trial
