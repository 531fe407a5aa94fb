#include "game/flow/GameDifficultyController.h"

#include "engine/math/MathUtils.h"
#include "game/ball/BasketScaler.h"
#include "game/bot/BotThrowingVectorProvider.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/TimeScaleController.h"

void GameDifficultyController::Start() {
    _levelManager = LevelManager::Instance();
    // Covers a level loaded before the subscription below.
    UpdateDifficulties();
    _levelManager->LevelLoadedEvent.Subscribe(*this, [this](int) { UpdateDifficulties(); });
}

void GameDifficultyController::UpdateDifficulties() {
    const float index = static_cast<float>(_levelManager->CurrentLevelIndex());
    // A level's own levers tune it at its place in the run; picked again past the end, where every
    // index plays at the curve's top, the curve's values hold.
    const Level* level = _levelManager->LoadedPastTheEnd() ? nullptr : _levelManager->LoadedLevel();
    const auto own = [level](std::optional<float> Level::*lever) {
        return level ? level->*lever : std::nullopt;
    };
    _botThrowingVectorProvider->SetDifficulty(
        own(&Level::_botDifficulty).value_or(engine::Mathf::Clamp01(_deltaDifficultyPerLevel * index)));
    _basketScaler->SetScaleLerpFactor(engine::Mathf::Clamp01(_deltaScaleFactorPerLevel * index));
    _timeScaleController->_difficulty = engine::Mathf::Clamp01(_deltaTimeScaleDifficultyPerLevel * index);
    _timeScaleController->_levelNormalTimeScale = own(&Level::_normalTimeScale);
}
