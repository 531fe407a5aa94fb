/*
 * Collects the progress bars under this node once in Awake and addresses the bots' bars by index
 * from then on.
 */
#include "game/bot/BotProgressGroupValueSetter.h"

#include "engine/core/GameObject.h"
#include "game/ui/LevelProgressController.h"

void BotProgressGroupValueSetter::Awake() {
    Singleton::Awake();
    _botProgressControllers = gameObject().GetComponentsInChildren<LevelProgressController>(true);
    // Dropping the first bar makes bot index 0 mean the second bar found; the check keeps erase
    // off an empty list.
    if (!_botProgressControllers.empty()) _botProgressControllers.erase(_botProgressControllers.begin());
}

void BotProgressGroupValueSetter::SetProgress(int botIndex, float value) {
    // Checked for negatives first, since the cast to size_t below would turn -1 into a huge index.
    if (botIndex < 0 || botIndex >= static_cast<int>(_botProgressControllers.size())) return;
    // A jump: the bar takes the value at once, so no duration applies.
    _botProgressControllers[static_cast<size_t>(botIndex)]->SetProgress(value, /*isWithAnimation*/ false,
                                                                        /*duration*/ 0.0f);
}

void BotProgressGroupValueSetter::Reset() {
    for (LevelProgressController* bar : _botProgressControllers) bar->Reset();
}
