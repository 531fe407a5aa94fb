#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
class Texture;
}

/// On the root of every level template: where the basket and the wall stand, the wall's picture,
/// whether the bot plays and what share of the bricks must come down; and, where a designer sets
/// them, the level's own difficulty levers in place of the level curve's.
class Level : public engine::Component {
public:
    glm::vec3 GetBasketPosition() const { return _basketPlaceholder->position(); }
    glm::vec3 GetDemolishObjectPosition() const { return _demolishObjectPlaceholder->position(); }
    const engine::Texture* GetDemolishObjectTexture() const { return _texture; }
    bool ShouldEnableBot() const { return _shouldEnableBot; }
    float GetDemolishPercentToCompleteLevel() const { return _demolishPercentToCompleteLevel; }

    engine::Transform* _basketPlaceholder = nullptr;
    engine::Transform* _demolishObjectPlaceholder = nullptr;
    const engine::Texture* _texture = nullptr;
    bool _shouldEnableBot = true;
    float _demolishPercentToCompleteLevel = 95.0f;
    /// The bot's difficulty, 0 to 1, instead of the curve's for this index.
    std::optional<float> _botDifficulty;
    /// The normal game speed (time scale) instead of the curve's.
    std::optional<float> _normalTimeScale;
    /// Basket passes that win the level instead of the game's number.
    std::optional<int> _basketsToWin;
};
