/*
 * Shows the banner on the level-completed event and hides it from a timed routine or the
 * level-loaded event, whichever comes first. Hiding twice does no harm.
 */
#include "game/ui/WinBanner.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

void WinBanner::Awake() {
    _banner->SetActive(false);
    if (GameManager* game = GameManager::Instance())
        game->LevelCompletedEvent.Subscribe(this, &WinBanner::OnLevelCompleted);
    if (LevelManager* levels = LevelManager::Instance())
        levels->LevelLoadedEvent.Subscribe(this, &WinBanner::OnLevelLoaded);
}

void WinBanner::OnLevelCompleted(int) {
    _banner->SetActive(true);
    engine::Transform& node = _banner->transform();
    // Starts small on each win, since the last pop left the node at full scale; the ease
    // overshoots 1 before settling.
    node.SetLocalScale(glm::vec3(0.3f));
    engine::Tweens::ScaleTo(node, 1.0f, _popDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::UpdateType::Unscaled);
    // Without a game manager no timer starts, and the next load hides the banner.
    if (const GameManager* game = GameManager::Instance())
        StartRoutine(HideWhenThePanelComes(game->_levelUpPanelDelay));
}

engine::Routine WinBanner::HideWhenThePanelComes(float wait) {
    co_await engine::WaitForSeconds(wait);
    _banner->SetActive(false);
}

void WinBanner::OnLevelLoaded(int) {
    _banner->SetActive(false);
}
