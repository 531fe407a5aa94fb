#include "game/flow/LevelDataProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

const LevelData* LevelDataProvider::GetLevelData(int index) {
    const int count = static_cast<int>(_levelData.size());
    const int i = _fixedLevelIndex >= 0 ? _fixedLevelIndex : index;
    if (i < count) return i >= 0 ? &_levelData[static_cast<size_t>(i)] : nullptr;
    return PickPastTheEnd();
}

const LevelData* LevelDataProvider::PickPastTheEnd() {
    const int count = static_cast<int>(_levelData.size());
    int candidates = 0;
    for (int r = 1; r < count; ++r) candidates += _levelData[static_cast<size_t>(r)].IsPlayable();
    if (candidates == 0) {
        // One level, or only the first can be played: play goes on with it rather than stopping.
        for (const LevelData& data : _levelData)
            if (data.IsPlayable()) return &data;
        engine::Log::Error("No level to play: none of the " + std::to_string(count) +
                           " level(s) has content");
        return nullptr;
    }
    // The same draws as a plain pick from 1 to count - 1 while every entry plays.
    int r = engine::Random::Range(1, count);
    while (!_levelData[static_cast<size_t>(r)].IsPlayable() || (candidates >= 2 && r == _previousRandomIndex))
        r = engine::Random::Range(1, count);
    _previousRandomIndex = r;
    return &_levelData[static_cast<size_t>(r)];
}
