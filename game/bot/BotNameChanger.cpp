#include "game/bot/BotNameChanger.h"

#include "engine/core/Random.h"
#include "engine/ui/UiLabel.h"
#include "game/flow/LevelManager.h"

void BotNameChanger::Awake() {
    _levelManager = LevelManager::Instance();
    _levelManager->NextLevelLoadedEvent.Subscribe(this, &BotNameChanger::ChangeName);
    ChangeName(0);
}

void BotNameChanger::ChangeName(int /*levelIndex*/) {
    if (_names.empty()) return;
    const std::string name = GetRandomName();
    for (engine::UiLabel* label : _textAreas) label->SetText(name);
}

std::string BotNameChanger::GetRandomName() {
    const int count = static_cast<int>(_names.size());
    if (count == 0) return {};
    // One draw among the names other than the one shown: the same odds as drawing again until it
    // differs, without a loop that a single name would never leave.
    const bool skipPrevious = count > 1 && _previousNameIndex >= 0 && _previousNameIndex < count;
    int index = engine::Random::Range(0, skipPrevious ? count - 1 : count);
    if (skipPrevious && index >= _previousNameIndex) ++index;
    _previousNameIndex = index;
    return _names[static_cast<size_t>(index)];
}
