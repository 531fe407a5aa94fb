#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/scene/Analytics.h"
#include "app/scene/CameraRig.h"
#include "app/scene/GameScene.h"
#include "e2e/EconomySceneFixture.h"
#include "engine/platform/Analytics.h"
#include "engine/render/Camera.h"
#include "game/camera/ShakeableTransform.h"
#include "game/camera/SimpleCameraFollower.h"
#include "game/flow/GameManager.h"

namespace testing_support {

/// The game's scene, with analytics as the game adds it, and the camera rig's parts.
struct LivelyWorld {
    GameSceneRefs game;
    CameraRigRefs camera;

    static LivelyWorld Build(engine::Scene& scene, const LevelManifest& manifest,
                             const std::filesystem::path& analyticsFolder) {
        LivelyWorld world;
        world.game = BuildGameScene(scene, manifest);
        BuildAnalytics(scene, *GameManager::Instance(), analyticsFolder);
        world.camera.follower = scene.FindObjectOfType<SimpleCameraFollower>();
        world.camera.rig = &world.camera.follower->gameObject();
        world.camera.shake = world.camera.rig->GetComponentInChildren<ShakeableTransform>();
        world.camera.camera = world.camera.rig->GetComponentInChildren<engine::Camera>();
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
