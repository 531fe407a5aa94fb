/*
 * Finds the longest bar at intervals and moves the leader mark to it. Awake gathers bars and marks
 * into two parallel lists; LateUpdate compares the bars and passes the winning index to SetMark,
 * while _currentFirstPlaceIndex remembers the holder between checks.
 */
#include "game/ui/ProgressGroupFirstPlaceHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/LevelProgressController.h"
#include "game/ui/ProgressFirstPlaceChanger.h"

void ProgressGroupFirstPlaceHandler::Awake() {
    _progressControllers = gameObject().GetComponentsInChildren<LevelProgressController>(true);
    _progressFirstPlaceChangers = gameObject().GetComponentsInChildren<ProgressFirstPlaceChanger>(true);
}

void ProgressGroupFirstPlaceHandler::LateUpdate() {
    if (time().frameCount() % kCheckEveryFrames != 0 || _progressControllers.empty()) return;
    int leader = 0;
    float best = _progressControllers[0]->GetProgress();
    for (size_t i = 1; i < _progressControllers.size(); ++i) {
        const float progress = _progressControllers[i]->GetProgress();
        if (progress > best) {  // ties stay with the earlier bar
            best = progress;
            leader = static_cast<int>(i);
        }
    }
    // Bars at 0.03 and 0.04 change nothing, as neither is past 0.05. The negated test also returns
    // when best is NaN.
    if (!(best > kMinLeadProgress) || leader == _currentFirstPlaceIndex) return;
    // At -1 no bar has led yet, so there is no old mark to clear.
    if (_currentFirstPlaceIndex != -1) SetMark(_currentFirstPlaceIndex, false);
    _currentFirstPlaceIndex = leader;
    SetMark(leader, true);
}

void ProgressGroupFirstPlaceHandler::SetMark(int index, bool isFirstPlace) {
    if (static_cast<size_t>(index) < _progressFirstPlaceChangers.size())
        _progressFirstPlaceChangers[static_cast<size_t>(index)]->SetFirstPlace(isFirstPlace);
}
