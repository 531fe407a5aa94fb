#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/content/LevelManifest.h"
#include "app/scene/Brick.h"
#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Texture.h"
#include "game/bot/BotThrowingVectorProvider.h"
#include "game/walls/WallCubeCreator.h"

namespace {

// The bot's densest-bricks aim: twenty sphere sweeps (radius 1, 20 m) through the standing wall,
// from the bot's spot 3.2 m to the side of the wall's middle, the wall standing 3 m up as in every
// level. On the largest shipped picture and on a full 64 × 64 wall. Beside it, what one would write
// without the physics world: the same twenty samples counted by a loop over every brick's position
// (a brick is touched when its centre is within the sweep's radius plus half a brick of the swept
// segment, which is exactly when the sweep touches its sphere).
constexpr float kHalfBrick = 0.5f * tuning::kBrickSpacing;

struct AimWall {
    explicit AimWall(const engine::Texture& picture) {
        scene.System<engine::PhysicsWorld>().SetLayerCollision(0, 0, false);
        auto& creator = scene.CreateObject("Wall").AddComponent<WallCubeCreator>();
        UseGameBricks(creator);
        creator._texture = &picture;
        creator.CreateWall();
        const float halfWidth = static_cast<float>(picture.width() - 1) * tuning::kBrickSpacing * 0.5f;
        creator.transform().SetPosition({-halfWidth, 3.0f, 0.0f});
        bricks = creator.GetTotalBrickCount();
        for (engine::Transform* brick : creator._container->transform().children())
            positions.push_back(brick->position());

        engine::GameObject& bot = scene.CreateObject("Bot");
        bot.transform().SetPosition(tuning::kBotSpot + glm::vec3(0.0f, throwtuning::kStandHeight, 0.0f));
        provider = &bot.AddComponent<BotThrowingVectorProvider>();
        scene.System<engine::PhysicsWorld>().SyncTransforms();  // filed at load, as the game does
    }

    /// The plain loop's answer for the same draws as GetDirectionWithMostCountOfBricks.
    glm::vec3 PlainLoopAim() const {
        const glm::vec3 origin = provider->transform().position();
        const float reach = BotThrowingVectorProvider::kBrickSweepRadius + kHalfBrick;
        const float length = BotThrowingVectorProvider::kBrickSweepDistance;
        auto direction = [] {
            const glm::vec2 d = engine::Random::OnUnitCircle();
            return glm::vec3(d.x, d.y, 0.0f);
        };
        glm::vec3 best = direction();
        int bestCount = 0;
        for (int i = 0; i < BotThrowingVectorProvider::kBrickSamples; ++i) {
            const glm::vec3 sample = direction();
            int count = 0;
            for (const glm::vec3& p : positions) {
                const float along = std::clamp(glm::dot(p - origin, sample), 0.0f, length);
                const glm::vec3 off = origin + sample * along - p;
                count += glm::dot(off, off) <= reach * reach;
            }
            if (count > bestCount) {
                best = sample;
                bestCount = count;
            }
        }
        return best;
    }

    /// Seeds on which both ways pick the same direction, of `tries`.
    int Agreements(int tries) const {
        int same = 0;
        for (int seed = 1; seed <= tries; ++seed) {
            engine::Random::Seed(static_cast<uint64_t>(seed));
            const glm::vec3 ours = provider->GetDirectionWithMostCountOfBricks();
            engine::Random::Seed(static_cast<uint64_t>(seed));
            same += ours == PlainLoopAim();
        }
        return same;
    }

    engine::Scene scene;
    BotThrowingVectorProvider* provider = nullptr;
    std::vector<glm::vec3> positions;
    int bricks = 0;
};

const engine::Texture& Butterfly() {
    static const LevelManifest manifest =
        LevelManifest::Load(std::string(WALLOP_ASSETS_DIR) + "/levels/levels.json");
    for (const LevelEntry& entry : manifest.levels)
        if (entry.picturePath.filename() == "butterfly.png") return *entry.picture;
    static const engine::Texture missing(1, 1, engine::Color(1, 1, 1, 1));
    return missing;  // reported by the brick counter reading 1
}

const engine::Texture& FullWall() {
    static const engine::Texture full(64, 64, engine::Color(0.9f, 0.3f, 0.3f, 1.0f));
    return full;
}

void Report(benchmark::State& state, const AimWall& wall) {
    state.counters["bricks"] = wall.bricks;
    state.counters["same_pick_of_20"] = wall.Agreements(20);
}

void BM_BotBrickAimSweeps(benchmark::State& state, const engine::Texture& (*picture)()) {
    AimWall wall(picture());
    engine::Random::Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(wall.provider->GetDirectionWithMostCountOfBricks());
    Report(state, wall);
}

void BM_BotBrickAimPlainLoop(benchmark::State& state, const engine::Texture& (*picture)()) {
    AimWall wall(picture());
    engine::Random::Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(wall.PlainLoopAim());
    Report(state, wall);
}

BENCHMARK_CAPTURE(BM_BotBrickAimSweeps, Butterfly, Butterfly)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotBrickAimPlainLoop, Butterfly, Butterfly)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotBrickAimSweeps, Full64, FullWall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotBrickAimPlainLoop, Full64, FullWall)->Unit(benchmark::kMicrosecond);

}  // namespace
