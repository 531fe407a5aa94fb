/*
 * Routes texts and icon lookups to a counter chosen by kind. Both go through Find, which scans a
 * stored list and not the hierarchy, so a refill by CollectScoreUIs is what picks up newly added
 * counters.
 */
#include "game/ui/ScoreGroupUIController.h"

#include "engine/core/GameObject.h"
#include "game/ui/ScoreUIController.h"

void ScoreGroupUIController::SetScoreText(ScoreType scoreType, std::string scoreText) {
    if (ScoreUIController* counter = Find(scoreType)) counter->SetText(std::move(scoreText));
}

engine::Transform* ScoreGroupUIController::GetScoreTransform(ScoreType scoreType) const {
    ScoreUIController* counter = Find(scoreType);
    return counter ? counter->ImageTransform() : nullptr;
}

void ScoreGroupUIController::CollectScoreUIs() {
    _scoreUIControllers = gameObject().GetComponentsInChildren<ScoreUIController>(true);
}

ScoreUIController* ScoreGroupUIController::Find(ScoreType scoreType) const {
    // The earliest match wins, so of two Coin counters the second is not reached.
    for (ScoreUIController* counter : _scoreUIControllers)
        if (counter->type == scoreType) return counter;
    return nullptr;
}
