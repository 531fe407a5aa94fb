#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class UiLabel;
}
class PlayerDemolishScoreManager;

/// The game-over panel's title, chosen when the panel opens by how close the player came: the
/// player's bricks against the bot's.
class LossTitle : public engine::Component {
public:
    void OnEnable() override;

    /// The title for a loss with these bricks on each side.
    std::string TitleFor(int playerBricks, int botBricks) const;

    engine::UiLabel* _title = nullptr;
    PlayerDemolishScoreManager* _mainPlayer = nullptr;
    PlayerDemolishScoreManager* _bot = nullptr;
    /// From this share of the bot's bricks on, the loss was close; from the second, a fair fight.
    float _closeShare = 0.75f;
    float _fairShare = 0.35f;
    std::string _closeText = "SO CLOSE!";
    std::string _fairText = "NICE TRY!";
    std::string _farText = "TRY AGAIN!";
};
