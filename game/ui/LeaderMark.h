#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class PlayerDemolishScoreManager;

/// Marks the side with more bricks knocked loose on its score: one mark shows at a time, and none
/// while the two are level.
class LeaderMark : public engine::Component {
public:
    void LateUpdate() override;

    PlayerDemolishScoreManager* _mainPlayer = nullptr;
    PlayerDemolishScoreManager* _bot = nullptr;
    engine::GameObject* _mainPlayerMark = nullptr;
    engine::GameObject* _botMark = nullptr;
};
