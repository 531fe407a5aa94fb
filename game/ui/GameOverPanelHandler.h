#pragma once

#include "game/ui/LevelEndPanel.h"

/// The panel after a loss: pays the coins for the player's bricks, or a consolation of at least
/// 110 when that is more. The smallest share and the player's percentage need two bricks or more.
class GameOverPanelHandler : public LevelEndPanel {
public:
    /// Bound to the button.
    void OnContinueBtnClick() { OnButtonClick(); }

    engine::UiButton* _continueButton = nullptr;

    /// Bricks the player needs for the smallest share to apply.
    static constexpr int kMinimumShareBricks = 2;

protected:
    int ComputeReward() override;
    float MinimumShare(int playerBricks, bool hasBot) override;
    bool ShowsPlayerPercent(int playerBricks) const override { return playerBricks > 1; }
    engine::UiButton& Button() const override { return *_continueButton; }
};
