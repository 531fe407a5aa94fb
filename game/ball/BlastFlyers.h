#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/ball/TextFlyer.h"

class BallController;

/// A "+N" where each blast knocked N bricks loose, rising from the ball in its thrower's colour.
class BlastFlyers : public engine::Component {
public:
    void Awake() override;

    /// Each thrower's ball with the style of its numbers.
    struct Thrower {
        BallController* ball = nullptr;
        TextFlyer::OutlineFont font;
    };
    std::vector<Thrower> _throwers;
};
