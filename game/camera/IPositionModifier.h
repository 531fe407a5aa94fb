#pragma once

#include "engine/math/MathTypes.h"

/// Reshapes the point a camera follower heads for.
class IPositionModifier {
public:
    virtual ~IPositionModifier() = default;
    virtual engine::Vector3 Modify(const engine::Vector3& position) = 0;
};
