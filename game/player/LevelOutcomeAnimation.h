#pragma once

#include "engine/core/Component.h"

class HumanoidAnimationController;

/// Binds a character's animation to the level's end: the winner dances, the loser goes down, and
/// both stand again when a level loads.
class LevelOutcomeAnimation : public engine::Component {
public:
    void Awake() override;

    HumanoidAnimationController* _animationController = nullptr;
    /// The human player's character: it wins when the level is completed, loses when it fails.
    bool _isMainPlayer = true;

private:
    void OnLevelEnded(bool playerWon);
};
