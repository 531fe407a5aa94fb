#pragma once

#include "game/bot/AIDirectionType.h"

/// One aim kind and its weight; weights of a list need not add up to 1.
struct ProbabilityPair {
    AIDirectionType type = AIDirectionType::Randrom;
    float probability = 0.0f;
};
