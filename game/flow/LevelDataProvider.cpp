#include "game/flow/LevelDataProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

const LevelData* LevelDataProvider::GetLevelData(int index) {
    const int count = static_cast<int>(_levelData.size());
    const int i = _fixedLevelIndex >= 0 ? _fixedLevelIndex : index;
    if (i < count) return i >= 0 ? &_levelData[static_cast<size_t>(i)] : nullptr;
    if (count < 2) {
        engine::Log::Error("No level to play at index " + std::to_string(index) + ": " + std::to_string(count) +
                           " level(s) authored, and play past the end needs at least two");
        return nullptr;
    }
    int r = engine::Random::Range(1, count);
    while (count >= 3 && r == _previousRandomIndex) r = engine::Random::Range(1, count);
    _previousRandomIndex = r;
    return &_levelData[static_cast<size_t>(r)];
}
