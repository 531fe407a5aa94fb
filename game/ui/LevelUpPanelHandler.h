#pragma once

#include "game/ui/LevelEndPanel.h"

class CoinPerLevelUp;

/// The panel after a win: pays the level bonus plus the coins for the player's bricks, both with
/// the earnings the level was played with. On a level with the bot neither bar shows less than
/// about 16 %.
class LevelUpPanelHandler : public LevelEndPanel {
public:
    /// Bound to the button.
    void OnNextLevelBtnClick() { OnButtonClick(); }

    CoinPerLevelUp* _coinPerLevelUp = nullptr;
    engine::UiButton* _nextLevelButton = nullptr;

protected:
    int ComputeReward() override;
    float MinimumShare(int playerBricks, bool hasBot) override;
    engine::UiButton& Button() const override { return *_nextLevelButton; }
};
