#pragma once

#include <optional>
#include <vector>

#include "game/bot/AIDirectionType.h"
#include "game/bot/ProbabilityPair.h"

/// Weighted aim kinds, tested in list order when a draw picks one.
struct DirectionSettings {
    std::vector<ProbabilityPair> _probabilityPairs;
    /// Cache of Sum(); 0 means not computed yet (so a zero sum is recomputed on every read).
    mutable float _sum = 0.0f;

    /// The sum of all weights, computed on first read.
    float Sum() const;
    /// A uniform draw in [0, Sum()], both ends included, from the engine's generator.
    AIDirectionType GetRandomType() const;
    /// The first pair whose weight is above what is left of value after the weights before it;
    /// Randrom when none is (an empty list, all weights 0, or value at Sum()).
    AIDirectionType GetSelectionType(float value) const;
    static bool IsProbabilityMatching(float probability, float value) { return value < probability; }

    /// One pair per pair of a, with a's kinds, weights interpolated by position (t clamped to
    /// [0, 1]); b's kinds are ignored. Empty when b lists fewer pairs than a.
    [[nodiscard]] static std::optional<DirectionSettings> Lerp(const DirectionSettings& a,
                                                               const DirectionSettings& b, float t);
};
