#include <benchmark/benchmark.h>

#include <vector>

#include "physics_Wall.h"

namespace {

// What continuous collision costs a step of the wall scene: two more balls flung at the wall at 60 units/s
// from a metre in front of it, so that each step's sweep meets its bricks, sweeping (arg 1) or not (arg 0).
// They are put back before each step, so every step is a fast one. The game's throws (under 20 units/s) never
// sweep: arg 0 is theirs.
engine::Vector3 Start(int k) {
    return physics_bench::BallPosition(k) * engine::Vector3(1, 1, 0) - engine::Vector3(0, 0, 1);
}

void BM_PhysicsStepFastBalls(benchmark::State& state) {
    physics_bench::EngineWall wall;
    std::vector<engine::Rigidbody*> balls;
    for (int k = 0; k < physics_bench::kBalls; ++k) {
        engine::GameObject& ball = wall.scene.CreateObject("fast ball");
        ball.SetLayer(physics_bench::kBallLayer);
        ball.transform().SetPosition(Start(k));
        auto& body = ball.AddComponent<engine::Rigidbody>();
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        if (state.range(0)) body.SetCollisionDetection(engine::CollisionDetection::Continuous);
        balls.push_back(&body);
    }
    for (auto _ : state) {
        for (int k = 0; k < physics_bench::kBalls; ++k) {
            balls[static_cast<size_t>(k)]->transform().SetPosition(Start(k));
            balls[static_cast<size_t>(k)]->SetVelocity({0, 0, 60});
        }
        wall.scene.Tick(0.02f);
    }
}
BENCHMARK(BM_PhysicsStepFastBalls)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(250)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
