#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/scene/Analytics.h"
#include "app/scene/CameraRig.h"
#include "app/scene/CharacterLife.h"
#include "app/scene/Characters.h"
#include "app/scene/GameScene.h"
#include "e2e/EconomySceneFixture.h"
#include "engine/platform/Analytics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/ball/BallController.h"
#include "game/ball/BasketController.h"
#include "game/camera/CameraShakeFeedback.h"
#include "game/camera/ShakeableTransform.h"
#include "game/camera/SimpleCameraFollower.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/Tags.h"
#include "game/player/EyesController.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"

namespace testing_support {

/// The game's scene with the camera rig, the characters' life and analytics, assembled from the
/// scene's own builders in one template build, as the game assembles it.
struct LivelyWorld {
    GameSceneRefs game;
    CameraRigRefs camera;
    CharacterRig player;
    CharacterRig bot;

    /// What a built character exposes, found again on the scene's character.
    static CharacterRig RigOf(PlayerController& character) {
        CharacterRig rig;
        rig.player = &character;
        rig.ball = character._ballController;
        engine::Transform& figure = character._toDisable->transform();
        rig.bodyView = figure.Find("Body")->gameObject().GetComponent<engine::MeshRenderer>();
        rig.eyes[0] = figure.Find("Left Eye");
        rig.eyes[1] = figure.Find("Right Eye");
        return rig;
    }

    static LivelyWorld Build(engine::Scene& scene, const LevelManifest& manifest,
                             const std::filesystem::path& analyticsFolder) {
        LivelyWorld world;
        scene.Instantiate([&](engine::Scene& s) -> engine::GameObject& {
            world.game = BuildGameScene(s, manifest);
            world.player = RigOf(*world.game.player);
            world.bot = RigOf(*world.game.bot);
            // The game scene may already carry the rig and the characters' life; else they join here.
            if (SimpleCameraFollower* follower = s.FindObjectOfType<SimpleCameraFollower>()) {
                world.camera.follower = follower;
                world.camera.rig = &follower->gameObject();
                world.camera.shake = s.FindObjectOfType<ShakeableTransform>();
                world.camera.camera = world.camera.rig->GetComponentInChildren<engine::Camera>();
            } else {
                engine::GameObject* fixed = s.FindWithTag(Tags::MainCamera);
                fixed->SetTag(Tags::Untagged);
                fixed->GetComponent<engine::Camera>()->SetEnabled(false);
                world.camera = BuildCameraRig(s);
                ShakeCameraOnHits(s, world.camera, world.player, world.bot,
                                  *s.FindObjectOfType<BasketController>());
            }
            if (!world.game.player->gameObject().GetComponent<EyesController>()) {
                AddCharacterLife(s, world.player, true);
                AddCharacterLife(s, world.bot, false);
            }
            BuildAnalytics(s, *s.FindObjectOfType<GameManager>(), analyticsFolder);
            return *world.camera.rig;
        });
        return world;
    }
};

/// The lively game scene, headless, over a fresh store, writing analytics into a fresh folder; the
/// economy scene's helpers start levels and end them with blasts.
class LivelySceneTest : public EconomySceneTest {
protected:
    ~LivelySceneTest() override { std::filesystem::remove_all(analyticsFolder); }

    /// Builds and steps the first frame; seed the store before.
    void BuildLively() {
        ASSERT_TRUE(Manifest().errors.empty()) << Manifest().errors.front();
        engine::Random::Seed(kSeed);
        lively = LivelyWorld::Build(h.scene(), Manifest(), analyticsFolder);
        refs = lively.game;
        h.Step();
    }
    std::vector<std::string> AnalyticsLines() const {
        std::vector<std::string> lines;
        std::ifstream in(analyticsFolder / engine::Analytics::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    engine::Transform& Rig() { return lively.camera.rig->transform(); }

    const std::filesystem::path analyticsFolder =
        std::filesystem::temp_directory_path() / ("wallop-test-analytics-" + std::to_string(::getpid()));
    LivelyWorld lively;
};

}  // namespace testing_support
