/*
 * Fits a flat sprite under the wall's picture, at the start and again on each level load, with its
 * darkness set by the wall's height.
 */
#include "game/walls/WallShadow.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/LevelManager.h"
#include "game/walls/WallCubeCreator.h"

void WallShadow::Start() {
    if (LevelManager* levels = LevelManager::Instance())
        levels->LevelLoadedEvent.Subscribe(*this, [this](int) { Fit(); });
    Fit();
}

void WallShadow::Fit() {
    const std::optional<engine::Bounds> picture = _wall->PictureBounds();
    _sprite->gameObject().SetActive(picture.has_value());
    if (!picture) return;
    engine::Transform& shadow = _sprite->transform();
    shadow.SetPosition({picture->center.x, _groundHeight + kLift, picture->center.z});
    shadow.SetLocalScale({picture->size().x + 2.0f * _sideMargin, _depth, 1.0f});
    const float height = std::max(picture->min().y - _groundHeight, 0.0f);
    // With the defaults, 5 m up gives 0.45 * 0.5 = 0.225, while 8 m would give 0.09 and is held at
    // 0.15.
    const float strength = std::max(_strength * (1.0f - std::min(height / _fadeHeight, 1.0f)),
                                    std::min(_leastStrength, _strength));
    _sprite->SetColor({0.0f, 0.0f, 0.0f, strength});
}
