#include <benchmark/benchmark.h>

#include "physics_Wall.h"

namespace {

// A blast frees 100 standing bricks in one frame: each leaves the blast layer, turns free and gets a kick,
// then the world files them (one remove-and-add each).
void BM_FreeHundredBricks(benchmark::State& state) {
    physics_bench::EngineWall wall;
    engine::PhysicsWorld& world = wall.scene.System<engine::PhysicsWorld>();
    std::vector<engine::Rigidbody*> bricks(wall.bricks.begin() + 2000, wall.bricks.begin() + 2100);
    for (auto _ : state) {
        for (engine::Rigidbody* brick : bricks) {
            brick->gameObject().SetLayer(13);
            brick->SetIsKinematic(false);
            brick->AddForce({0.5f, 0.5f, 0}, engine::ForceMode::VelocityChange);
        }
        world.SyncTransforms();
        state.PauseTiming();
        for (engine::Rigidbody* brick : bricks) {
            brick->gameObject().SetLayer(0);
            brick->SetIsKinematic(true);
        }
        world.SyncTransforms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FreeHundredBricks)->Unit(benchmark::kMicrosecond);

}  // namespace
