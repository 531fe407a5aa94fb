#pragma once

#include "engine/core/Component.h"

class BallController;
class DemolishScorePanel;

/// The bricks a thrower's ball has knocked loose this level, while it is played; readers poll it.
class PlayerDemolishScoreManager : public engine::Component {
public:
    void Awake() override;
    void Reset();
    int GetDemolishedBrickCount() const { return _demolishedBrickCount; }

    BallController* _ballController = nullptr;
    /// May be absent.
    DemolishScorePanel* _demolishScorePanel = nullptr;

private:
    void OnHitBrickWall(int count);

    int _demolishedBrickCount = 0;
};
