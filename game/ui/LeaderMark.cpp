/*
 * Compares both brick counts in every late update and shows the leader's mark.
 */
#include "game/ui/LeaderMark.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerDemolishScoreManager.h"

namespace {
void Show(engine::GameObject& mark, bool shown) {
    // Runs every frame, so the object is touched only on a change.
    if (mark.activeSelf() != shown) mark.SetActive(shown);
}
}  // namespace

void LeaderMark::LateUpdate() {
    const int player = _mainPlayer->GetDemolishedBrickCount();
    const int bot = _bot->GetDemolishedBrickCount();
    Show(*_mainPlayerMark, player > bot);
    Show(*_botMark, bot > player);
}
