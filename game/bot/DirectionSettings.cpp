/*
 * Picks an aim kind in proportion to its weight, and blends two weight lists into one.
 */
#include "game/bot/DirectionSettings.h"

#include "engine/core/Random.h"
#include "engine/math/MathUtils.h"

float DirectionSettings::Sum() const {
    // A non-zero sum is kept, so the weights must be final before the first read.
    if (_sum == 0.0f)
        for (const ProbabilityPair& pair : _probabilityPairs) _sum += pair.probability;
    return _sum;
}

AIDirectionType DirectionSettings::GetRandomType() const {
    return GetSelectionType(engine::Random::Range(0.0f, Sum()));
}

AIDirectionType DirectionSettings::GetSelectionType(float value) const {
    // With weights 2, 3 and 5 and a value of 4, the first pair fails and leaves 2, which is below
    // 3, so the second is picked. A zero weight never matches.
    for (const ProbabilityPair& pair : _probabilityPairs) {
        if (IsProbabilityMatching(pair.probability, value)) return pair.type;
        value -= pair.probability;
    }
    return AIDirectionType::Randrom;
}

std::optional<DirectionSettings> DirectionSettings::Lerp(const DirectionSettings& a,
                                                         const DirectionSettings& b, float t) {
    if (b._probabilityPairs.size() < a._probabilityPairs.size()) return std::nullopt;
    DirectionSettings result;
    result._probabilityPairs.reserve(a._probabilityPairs.size());
    for (size_t i = 0; i < a._probabilityPairs.size(); ++i) {
        const ProbabilityPair& from = a._probabilityPairs[i];
        result._probabilityPairs.push_back(
            {from.type, engine::Mathf::Lerp(from.probability, b._probabilityPairs[i].probability, t)});
    }
    return result;
}
