#pragma once

#include "engine/math/MathTypes.h"
#include "engine/render/MeshRenderer.h"

/// Colours a brick by the side whose ball knocked it loose.
class WallCubeViewController : public engine::Component {
public:
    void Awake() override;
    /// Opaque at once, then fading to the configured colour (and its alpha) over 3 s.
    void OnCollect(bool isEnemyBall);

    engine::GameObject* _view = nullptr;
    engine::Color _playerColor{0.2f, 0.5f, 1.0f, 1.0f};
    engine::Color _opponentColor{1.0f, 0.35f, 0.3f, 1.0f};
    float _fadeDuration = 3.0f;

private:
    engine::Color _playerColorNoAlpha;
    engine::Color _opponentColorNoAlpha;
    engine::MeshRenderer* _renderer = nullptr;
};
