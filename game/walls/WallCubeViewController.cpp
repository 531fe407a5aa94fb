/*
 * Recolours a collected brick for the player or the opponent. Awake must run before OnCollect,
 * since it finds the renderer and prepares the opaque colours.
 */
#include "game/walls/WallCubeViewController.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

void WallCubeViewController::Awake() {
    _playerColorNoAlpha = {_playerColor.r, _playerColor.g, _playerColor.b, 1.0f};
    _opponentColorNoAlpha = {_opponentColor.r, _opponentColor.g, _opponentColor.b, 1.0f};
    _renderer = _view->GetComponent<engine::MeshRenderer>();
}

void WallCubeViewController::OnCollect(bool isEnemyBall) {
    const engine::Color& opaque = isEnemyBall ? _opponentColorNoAlpha : _playerColorNoAlpha;
    const engine::Color& target = isEnemyBall ? _opponentColor : _playerColor;
    engine::Material& material = _renderer->material();  // the brick's own copy
    material.SetColor(opaque);
    // An opaque material would not show the falling alpha; a target alpha of 1 needs no blending.
    if (target.a < 1.0f) material.SetBlendMode(engine::BlendMode::Transparent);
    // The setters hold a reference to the material, so the tween is linked to the object that owns
    // it.
    engine::Tweens::To<engine::Color>(
        scene(), [&material] { return material.color(); },
        [&material](const engine::Color& c) { material.SetColor(c); }, target, _fadeDuration)
        .SetLink(gameObject());
}
