#include "game/flow/LevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/ball/BasketController.h"
#include "game/bot/BotController.h"
#include "game/common/ResettableBehaviour.h"
#include "game/flow/Level.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelDataProvider.h"
#include "game/flow/LevelLoader.h"
#include "game/walls/WallCubeCreator.h"

void LevelManager::Awake() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    // A hand-edited or damaged entry must not start the game at a negative or absurd level: the store
    // keeps it aside, says so, and the game starts at the first level.
    _currentLevelIndex = store ? static_cast<int>(store->GetInt(CurrentLevelKey, 0, 0, kMaxLevelIndex)) : 0;
    _levelCompleteDetector->LevelCompletedEvent.Subscribe(this, &LevelManager::OnLevelCompleted);
    _levelCompleteDetector->LevelProgressUpdateEvent.Subscribe(this, &LevelManager::OnLevelProgressUpdated);
    _levelCompleteDetector->LevelFailedEvent.Subscribe(this, &LevelManager::OnLevelFailed);
}

void LevelManager::LoadLevel(int levelIndex) {
    DeleteOldLevelAssets();
    // A level that cannot be built must neither leave the old wall in play nor stop the game: the
    // next one that can be built is played, and a win there stores the level after it.
    int index = levelIndex;
    Level* level = CopyLevel(index);
    const int attempts = static_cast<int>(_levelDataProvider->_levelData.size()) + 1;
    for (int attempt = 0; !level && attempt < attempts; ++attempt) {
        index = index < kMaxLevelIndex ? std::max(index + 1, 0) : kMaxLevelIndex;
        level = CopyLevel(index);
    }
    _loadedLevel = level;
    _loadedPastTheEnd = false;
    if (!level) {
        engine::Log::Error("No level can be played from level index " + std::to_string(levelIndex) +
                           " on; the wall stays empty");
        LoadNothing();
        LevelLoadedEvent.Raise(levelIndex);
        return;
    }
    if (index != levelIndex) {
        engine::Log::Warning("Level index " + std::to_string(levelIndex) +
                             " cannot be played; playing level index " + std::to_string(index) + " instead");
        _currentLevelIndex = index;
    }
    // Past the authored levels every level index stays valid, each playing one of them (LevelDataProvider).
    const size_t authored = _levelDataProvider->_levelData.size();
    const bool pastTheEnd = static_cast<size_t>(index) >= authored;
    _loadedPastTheEnd = pastTheEnd && _levelDataProvider->_fixedLevelIndex < 0;
    if (pastTheEnd)
        engine::Log::Info("Level index " + std::to_string(index) + " lies past the " +
                          std::to_string(authored) + " authored levels; it plays " +
                          _currentLevelData->description);

    _basketController->transform().SetPosition(level->GetBasketPosition());
    _shouldEnableBot = level->ShouldEnableBot();
    _botController->IsEnabled(_shouldEnableBot);
    _botDemolishScoreUI->SetActive(_shouldEnableBot);

    _wallCubeCreator->_texture = level->GetDemolishObjectTexture();
    _wallCubeCreator->CreateWall();
    _wallCubeCreator->transform().SetPosition(level->GetDemolishObjectPosition());

    _demolishPercentToCompleteLevel = level->GetDemolishPercentToCompleteLevel();
    _levelCompleteDetector->_demolishPercentToCompleteLevel = _demolishPercentToCompleteLevel;
    _levelCompleteDetector->_totalBrickCountToDemolish = _wallCubeCreator->_totalBrickCount;
    _levelCompleteDetector->_levelBallsCountForWin = level->_basketsToWin;
    LevelLoadedEvent.Raise(index);
}

Level* LevelManager::CopyLevel(int levelIndex) {
    _currentLevelData = _levelDataProvider->GetLevelData(levelIndex);
    if (!_currentLevelData || !_currentLevelData->IsPlayable()) return nullptr;
    engine::GameObject* root = _levelLoader->LoadLevel(_currentLevelData->levelTemplate);
    if (Level* level = root ? root->GetComponent<Level>() : nullptr) return level;
    // The old copy is already marked for removal and gets skipped, so this unloads the one just
    // made.
    if (root) _levelLoader->UnloadCurrentLevel();  // a copy without a Level is no level
    return nullptr;
}

void LevelManager::LoadNothing() {
    _wallCubeCreator->_texture = nullptr;
    _wallCubeCreator->CreateWall();
    _demolishPercentToCompleteLevel = 0.0f;
    _levelCompleteDetector->_demolishPercentToCompleteLevel = 0.0f;
    _levelCompleteDetector->_totalBrickCountToDemolish = 0;
    _levelCompleteDetector->_levelBallsCountForWin.reset();
}

void LevelManager::DeleteOldLevelAssets() {
    _levelLoader->UnloadCurrentLevel();
    // Lets the detector decide the brick race of the new level.
    _levelCompleteDetector->_isDispatchedFinishEvent = false;
    for (ResettableBehaviour* resettable : _resettables) resettable->Reset();
}

int LevelManager::NextLevelIndex() const {
    // Stops at kMaxLevelIndex, the highest value Awake accepts back from the store.
    return _currentLevelIndex < kMaxLevelIndex ? _currentLevelIndex + 1 : kMaxLevelIndex;
}

void LevelManager::LoadNextLevel() {
    _currentLevelIndex = NextLevelIndex();
    LoadLevel(_currentLevelIndex);
    // LoadLevel may have settled on a later index: asked for 4, it may play 5, and the event then
    // reports 5.
    NextLevelLoadedEvent.Raise(_currentLevelIndex);
}

void LevelManager::LevelRestart() {
    LevelRestartEvent.Raise(_currentLevelIndex);
}

void LevelManager::OnLevelCompleted() {
    // Written through at once: a player who quits after winning starts on the next level.
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
        (void)store->SetInt(CurrentLevelKey, NextLevelIndex());
    // Raised after the save; GameManager answers by ending play and scheduling the level-up panel.
    LevelUpEvent.Raise(NextLevelIndex());
}

void LevelManager::OnLevelFailed() {
    LevelFailedEvent.Raise();
}

void LevelManager::OnLevelProgressUpdated(float ratio) {
    LevelProgressUpdateEvent.Raise(ratio);
}
