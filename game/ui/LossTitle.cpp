#include "game/ui/LossTitle.h"

#include "engine/ui/UiLabel.h"
#include "game/player/PlayerDemolishScoreManager.h"

std::string LossTitle::TitleFor(int playerBricks, int botBricks) const {
    // A bot with nothing knocked loose won on baskets: the bricks were the player's to win.
    const float share =
        botBricks > 0 ? static_cast<float>(playerBricks) / static_cast<float>(botBricks) : 1.0f;
    if (share >= _closeShare) return _closeText;
    if (share >= _fairShare) return _fairText;
    return _farText;
}

void LossTitle::OnEnable() {
    if (!_title || !_mainPlayer || !_bot) return;
    _title->SetText(TitleFor(_mainPlayer->GetDemolishedBrickCount(), _bot->GetDemolishedBrickCount()));
}
