#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BallController;
class BallScorePanel;

/// A thrower's basket passes this level.
class PlayerScoreManager : public engine::Component {
public:
    /// A pass was counted; the argument is the new total.
    engine::Event<int> BallCollectedEvent;

    void Awake() override;
    void Reset();
    int CollectedBalls() const { return _collectedBalls; }

    BallController* _ballController = nullptr;
    /// May be absent.
    BallScorePanel* _ballScorePanel = nullptr;

private:
    void OnBallPassedThroughBasket();

    int _collectedBalls = 0;
};
