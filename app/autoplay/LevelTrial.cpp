/*
 * Plays one level in a scene of its own, ticking it until a win or fail event sets a flag or the
 * frame budget runs out. The current store and the log sink outlive that scene, so both are
 * swapped out first and put back once it has been destroyed.
 */
#include "app/autoplay/LevelTrial.h"

#include <cstdio>

#include "app/autoplay/Autopilot.h"
#include "app/scene/GameScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

namespace level_trial {

std::string Play(const LevelManifest& manifest, const LevelEntry& level) {
    engine::KeyValueStore* const store = engine::KeyValueStore::Current();
    engine::KeyValueStore::SetCurrent(nullptr);  // a trial reads and writes no save
    // What the game says while it plays (no save to pay into, a ball put back) is not the check's.
    const engine::Log::Sink sink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    // Seeding comes before the scene is built, so that any draw made while building repeats too.
    engine::Random::Seed(kSeed);
    bool decided = false;
    int frames = 0;
    {
        engine::Scene scene;
        scene.time().SetTargetFrameRate(60);
        const GameSceneRefs refs = BuildGameScene(scene, manifest);
        LevelManager::Instance()->SetCurrentLevelIndex(level.place);
        GameManager* manager = GameManager::Instance();
        manager->LevelCompletedEvent.Subscribe([&](int) { decided = true; });
        manager->LevelFailEvent.Subscribe([&](int) { decided = true; });
        Autopilot autopilot(scene, refs, kSeed);
        scene.SetInputSource(&autopilot);
        while (!decided && frames < kFramesPerLevel) {
            scene.Tick(1.0f / 60.0f);
            ++frames;
        }
        // The autopilot is declared after the scene and so is destroyed first: the scene must not
        // be left pointing at it.
        scene.SetInputSource(nullptr);
    }
    engine::Log::SetSink(sink);
    engine::KeyValueStore::SetCurrent(store);
    if (decided) return {};
    char share[32];
    // %g drops trailing zeros: 62.5 stays 62.5 and 60 prints as 60, where std::to_string would
    // give 60.000000.
    std::snprintf(share, sizeof share, "%g", static_cast<double>(level.percent));
    return "the autopilot did not finish it in ten minutes of play (a headless game, seed " +
           std::to_string(kSeed) + "): knocking loose " + share + " % of its wall is more than a game does";
}

}  // namespace level_trial
