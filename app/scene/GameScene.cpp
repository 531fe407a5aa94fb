#include "app/scene/GameScene.h"

#include "app/content/LevelManifest.h"
#include "app/scene/Brick.h"
#include "app/scene/Screens.h"
#include "app/scene/Tuning.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/ball/BasketController.h"
#include "game/bot/BotController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Layers.h"
#include "game/flow/Level.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelDataProvider.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Tags.h"
#include "game/flow/ViewManager.h"
#include "game/walls/WallCubeCreator.h"

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Scene;
using engine::Vector3;
namespace primitives = engine::Primitives;

namespace {

GameObject& Solid(Scene& scene, const char* name, const Vector3& position, const Vector3& size,
                  std::shared_ptr<Material> material) {
    GameObject& object = scene.CreateObject(name);
    object.SetLayer(Layers::Wall);
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    if (material) {
        GameObject& view = scene.CreateObject("View", &object.transform());
        view.transform().SetLocalScale(size);
        view.AddComponent<MeshRenderer>(primitives::Cube(), std::move(material));
    }
    return object;
}

void BuildArena(Scene& scene, ViewManager& view) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(Tags::MainCamera);
    camera.transform().SetPosition(tuning::kCameraPosition);
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.SetFieldOfView(tuning::kCameraFieldOfView);
    lens.SetBackgroundColor(tuning::kSkyColor);

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetRotation(engine::Rotation::LookRotation({0.35f, -0.8f, 0.45f}));
    sun.AddComponent<engine::Light>();

    // The ground's material is the one the palette recolours, shared by nothing else.
    view._ground = Material::Lit(tuning::kGroundInitial);
    for (const engine::Color& color : tuning::kGroundPalette) view._colors.push_back({color});
    Solid(scene, "Ground", {0, -0.5f, 0}, {tuning::kArenaHalfWidth * 4, 1, 8}, view._ground);
    // Side walls keep balls and loose bricks in the arena; unseen, just past the screen's edges.
    const float h = tuning::kArenaHeight;
    Solid(scene, "Left Wall", {-tuning::kArenaHalfWidth - 0.5f, h / 2, 0}, {1, h, 8}, nullptr);
    Solid(scene, "Right Wall", {tuning::kArenaHalfWidth + 0.5f, h / 2, 0}, {1, h, 8}, nullptr);

    // Standing bricks never touch each other: 16,000 static pairs in a big wall cost a quarter
    // of every step otherwise.
    auto& physics = scene.System<engine::PhysicsWorld>();
    physics.SetLayerCollision(Layers::Default, Layers::Default, false);
}

/// A level template from a manifest entry: its wall is centred on the entry's wall spot.
engine::Prefab LevelTemplate(const LevelEntry& entry) {
    return [&entry](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("Level " + entry.name);
        auto& level = root.AddComponent<Level>();
        GameObject& basketSpot = scene.CreateObject("Basket Spot", &root.transform());
        basketSpot.transform().SetLocalPosition(entry.basket);
        GameObject& wallSpot = scene.CreateObject("Wall Spot", &root.transform());
        const float halfWidth = static_cast<float>(entry.picture->width() - 1) * tuning::kBrickSpacing * 0.5f;
        wallSpot.transform().SetLocalPosition(entry.wall - Vector3(halfWidth, 0, 0));
        level._basketPlaceholder = &basketSpot.transform();
        level._demolishObjectPlaceholder = &wallSpot.transform();
        level._texture = entry.picture.get();
        level._shouldEnableBot = entry.bot;
        level._demolishPercentToCompleteLevel = entry.percent;
        return root;
    };
}

GameObject& StandIn(Scene& scene, const char* name, const Vector3& spot, engine::Color color) {
    GameObject& character = scene.CreateObject(name);
    character.transform().SetPosition(spot + Vector3(0, 0.6f, 0));
    character.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
    character.AddComponent<MeshRenderer>(primitives::Capsule(), Material::Lit(color)).SetCastShadows(true);
    return character;
}

}  // namespace

void BuildGameScene(Scene& scene, const LevelManifest& manifest) {
    scene.Instantiate([&manifest](Scene& s) -> GameObject& {
        GameObject& game = s.CreateObject("Game");
        auto& view = game.AddComponent<ViewManager>();
        BuildArena(s, view);

        GameObject& container = s.CreateObject("Level Container");
        GameObject& wall = s.CreateObject("Wall");
        auto& wallCreator = wall.AddComponent<WallCubeCreator>();
        wallCreator._brickTemplate = BuildBrick;
        wallCreator._createFromTexture = true;
        wallCreator._scaleFactor = tuning::kBrickScaleFactor;
        wallCreator._objectSize = tuning::kBrickObjectSize;

        GameObject& basket = s.CreateObject("Basket");
        basket.AddComponent<BasketController>();
        GameObject& rim = s.CreateObject("Rim", &basket.transform());
        rim.transform().SetLocalScale({0.9f, 0.9f, 0.9f});
        rim.transform().SetLocalRotation(engine::Rotation::Euler(-25.0f, 0.0f, 0.0f));  // tipped so the hoop reads
        rim.AddComponent<MeshRenderer>(primitives::Torus(), Material::Lit(tuning::kBasketColor)).SetCastShadows(true);

        StandIn(s, "Player", tuning::kPlayerSpot, tuning::kPlayerColor);
        GameObject& bot = StandIn(s, "Bot", tuning::kBotSpot, tuning::kBotColor);
        auto& botController = bot.AddComponent<BotController>();

        Screens screens = BuildScreens(s);

        auto& detector = game.AddComponent<LevelCompleteDetector>();
        auto& loader = game.AddComponent<LevelLoader>();
        loader._levelContainer = &container.transform();
        auto& provider = game.AddComponent<LevelDataProvider>();
        for (const LevelEntry& entry : manifest.levels) provider._levelData.push_back({LevelTemplate(entry)});
        auto& levels = game.AddComponent<LevelManager>();
        levels._levelLoader = &loader;
        levels._levelDataProvider = &provider;
        levels._levelCompleteDetector = &detector;
        levels._basketController = basket.GetComponent<BasketController>();
        levels._botController = &botController;
        levels._botDemolishScoreUI = screens.botScore;
        levels._resettables = {&botController};
        levels._wallCubeCreator = &wallCreator;
        auto& manager = game.AddComponent<GameManager>();
        manager._mainMenuPopup = screens.mainMenu;
        return game;
    });
}
