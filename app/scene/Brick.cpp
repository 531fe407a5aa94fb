/*
 * Builds the brick that walls are made of and sets a wall builder up to use it. The body, the
 * colliders and the game components sit on the root, while the drawn cube hangs on a child, so its
 * size can differ from the collider's. The builder receives the build function itself rather than
 * a finished brick.
 */
#include "app/scene/Brick.h"

#include "app/scene/Tuning.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/common/Tags.h"
#include "game/walls/WallCube.h"
#include "game/walls/WallCubeCreator.h"
#include "game/walls/WallCubeViewController.h"

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Scene;
using engine::Vector3;
namespace primitives = engine::Primitives;

GameObject& BuildBrick(Scene& scene) {
    GameObject& brick = scene.CreateObject("Brick");
    brick.SetTag(Tags::WallCube);
    auto& body = brick.AddComponent<engine::Rigidbody>();
    // While kinematic, the body ignores forces and contacts, so the mass below counts only once
    // the body is made dynamic.
    body.SetIsKinematic(true);
    body.SetMass(tuning::kBrickMass);
    auto& sphere = brick.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.5f * tuning::kBrickObjectSize);  // half a cell, in the brick's own scale
    auto& box = brick.AddComponent<engine::BoxCollider>();
    box.SetSize(Vector3(tuning::kBrickObjectSize));
    // Just one shape collides at first, the sphere; WallCube gets pointers to both.
    box.SetEnabled(false);

    GameObject& view = scene.CreateObject("View", &brick.transform());
    // The child inherits the root's scale, so dividing by kBrickScaleFactor leaves the cube
    // kBrickViewSize across under a root scaled by that factor.
    view.transform().SetLocalScale(Vector3(tuning::kBrickViewSize / tuning::kBrickScaleFactor));
    auto& renderer =
        view.AddComponent<MeshRenderer>(primitives::Cube(), Material::Lit(engine::Color::White()));

    auto& colours = brick.AddComponent<WallCubeViewController>();
    colours._view = &view;
    colours._playerColor = tuning::kPlayerBrickColor;
    colours._opponentColor = tuning::kBotBrickColor;
    auto& cube = brick.AddComponent<WallCube>();
    cube._rigidbody = &body;
    cube._sphereCollider = &sphere;
    cube._boxCollider = &box;
    cube._renderer = &renderer;
    cube._view = &view;
    cube._wallCubeViewController = &colours;
    return brick;
}

void UseGameBricks(WallCubeCreator& creator) {
    creator._brickTemplate = BuildBrick;
    creator._createFromTexture = true;
    // BuildBrick sizes its colliders and view from these same constants, so a different value here
    // would part the grid from the bricks.
    creator._scaleFactor = tuning::kBrickScaleFactor;
    creator._objectSize = tuning::kBrickObjectSize;
}
