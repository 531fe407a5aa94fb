#pragma once

#include "engine/core/Event.h"
#include "game/flow/Singleton.h"

/// Decides when a level ends and who won.
class LevelCompleteDetector : public Singleton<LevelCompleteDetector> {
public:
    engine::Event<float> LevelProgressUpdateEvent;
    engine::Event<> LevelCompletedEvent;
    engine::Event<> LevelFailedEvent;

    void Init(int totalBrickCountToDemolish, float demolishPercentToCompleteLevel) {
        _totalBrickCountToDemolish = totalBrickCountToDemolish;
        _demolishPercentToCompleteLevel = demolishPercentToCompleteLevel;
    }
    void Restart() { _isDispatchedFinishEvent = false; }

    float _demolishPercentToCompleteLevel = 0.0f;
    int _totalBrickCountToDemolish = 0;
    bool _isDispatchedFinishEvent = false;
};
