#pragma once

#include <gtest/gtest.h>

#include "app/content/LevelManifest.h"
#include "app/scene/GameScene.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "support/SceneHarness.h"
#include "support/TempStore.h"

namespace testing_support {

/// The game's own scene, headless, over a fresh store and the shipped level manifest.
class GameSceneTest : public ::testing::Test {
protected:
    static const LevelManifest& Manifest() {
        static const LevelManifest manifest =
            LevelManifest::Load(WALLOP_SOURCE_DIR "/assets/levels/levels.json");
        return manifest;
    }
    /// Builds the scene; tests may seed the store first.
    void Build() {
        ASSERT_TRUE(Manifest().errors.empty()) << Manifest().errors.front();
        engine::Random::Seed(kSeed);  // the same play whatever ran before
        lastRefs = BuildGameScene(h.scene(), Manifest());
        h.Step();  // first frame: every Start runs and the stored level loads behind the menu
    }
    /// A tap somewhere in the middle of the screen, away from the buttons.
    void TapScreen() { Tap({270, 400}); }
    /// A press and a release a frame later, as a finger taps.
    void Tap(glm::vec2 at) {
        h.PointerDown(at);
        h.Step();
        h.PointerUp(at);
        h.Step();
    }

    static constexpr uint64_t kSeed = 20261224;
    TempStore store;
    SceneHarness h{1.0f / 60.0f};
    GameSceneRefs lastRefs;
    GameSceneRefs refs;
};

}  // namespace testing_support
