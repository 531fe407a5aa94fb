#pragma once

#include "engine/core/Component.h"

namespace engine {
class UiLabel;
}

/// The number of bricks a thrower has knocked loose this level.
class DemolishScorePanel : public engine::Component {
public:
    void SetScore(int score);
    void Reset() { SetScore(0); }

    engine::UiLabel* _scoreText = nullptr;
};
