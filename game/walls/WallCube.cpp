/*
 * Switches a brick's look and colliders while it stands, and on Collect turns it into a falling
 * body that shrinks and is destroyed.
 */
#include "game/walls/WallCube.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/Layers.h"
#include "game/walls/WallCubeViewController.h"

void WallCube::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    _renderer->SetSharedMaterial(material);
}

void WallCube::SetColor(const engine::Color& color) {
    _renderer->material().SetColor(color);
}

void WallCube::SetIsWideCube(bool isWideCube) {
    if (!isWideCube) return;
    _sphereCollider->SetEnabled(false);
    _boxCollider->SetEnabled(true);
}

void WallCube::Collect(bool isEnemyBall) {
    _wallCubeViewController->OnCollect(isEnemyBall);
    // With the default timings the shrink ends at 5.0 + 0.6 = 5.6 s, just before the destruction
    // at 5.8 s.
    engine::Tweens::ScaleTo(_view->transform(), _shrunkScale, _shrinkDuration).SetDelay(_shrinkDelay);
    // Leaving the default layer also tells WallCubeCreator that the brick is loose and not to be
    // reused.
    _rigidbody->gameObject().SetLayer(Layers::WallCube);
    _sphereCollider->gameObject().SetLayer(Layers::WallCube);
    _boxCollider->gameObject().SetLayer(Layers::WallCube);
    _rigidbody->SetIsKinematic(false);
    scene().Destroy(&gameObject(), _lifetime);
}
