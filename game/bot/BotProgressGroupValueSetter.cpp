/*
 * Collects the bars once, in Awake, and forwards progress and resets to them by position.
 */
#include "game/bot/BotProgressGroupValueSetter.h"

#include "engine/core/GameObject.h"
#include "game/ui/LevelProgressController.h"

namespace {
/// Passed along with a jump; a jump does not use it.
constexpr float kDuration = 0.5f;
}  // namespace

void BotProgressGroupValueSetter::Awake() {
    Singleton::Awake();
    _botProgressControllers = gameObject().GetComponentsInChildren<LevelProgressController>(true);
    // Dropping the first bar shifts the numbering, so index 0 means the second bar in the
    // hierarchy. The check matters because erasing from an empty vector is undefined.
    if (!_botProgressControllers.empty()) _botProgressControllers.erase(_botProgressControllers.begin());
}

void BotProgressGroupValueSetter::SetProgress(int botIndex, float value) {
    if (botIndex < 0 || botIndex >= static_cast<int>(_botProgressControllers.size())) return;
    _botProgressControllers[static_cast<size_t>(botIndex)]->SetProgress(value, false, kDuration);
}

void BotProgressGroupValueSetter::Reset() {
    for (LevelProgressController* bar : _botProgressControllers) bar->Reset();
}
