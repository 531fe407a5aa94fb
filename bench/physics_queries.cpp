/*
 * Times one sphere sweep through the brick wall two ways, so the engine's query can be set against
 * plain Bullet. Four thin benchmarks pair a cast with a side and hand both to a shared function,
 * which does the timing. Each side reports what its last pass found as a counter: the engine
 * counts hits, Bullet counts contact points, so the two numbers need not agree.
 */
#include <benchmark/benchmark.h>

#include "physics_Wall.h"

namespace {

using engine::Vector3;

// The ball's blast through the wall (a few bricks) and the bot's brick search grazing along a row (about
// 180).
struct Cast {
    Vector3 from;
    Vector3 direction;
    float length;
};
constexpr float kRadius = 0.3f;
const Cast kThrough{{16.0f, 16.0f, -2.0f}, {0, 0, 1}, 4.0f};
const Cast kGrazing{{-0.5f, 16.25f, 0.0f}, {1, 0, 0}, 30.0f};

void SphereCastEngine(benchmark::State& state, const Cast& cast) {
    // Static, so the wall is built once, before the timed loop, and both casts share it.
    static physics_bench::EngineWall wall;
    engine::PhysicsWorld& world = wall.scene.System<engine::PhysicsWorld>();
    size_t hits = 0;
    for (auto _ : state) {
        auto found = world.SphereCastAll(cast.from, kRadius, cast.direction, cast.length, 1u << 0);
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}

// Bullet's own answer, a contact test of the capsule the sweep covers (unordered, no distances).
void SphereCastRawContactTest(benchmark::State& state, const Cast& cast) {
    static physics_bench::RawWall wall;
    struct Count : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // One pair of shapes can report several points, so this is not a count of bricks.
            ++points;
            return 0;
        }
        int points = 0;
    };
    // A capsule's height runs between its cap centres, so the sweep's length fits unchanged:
    // kThrough spans z -2 to 2, and its caps reach -2.3 and 2.3.
    btCapsuleShape capsule(kRadius, cast.length);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    // Bullet's capsule stands along y. Both vectors are named variables because the quaternion
    // helper normalizes them in place.
    btVector3 up(0, 1, 0), along(cast.direction.x, cast.direction.y, cast.direction.z);
    const Vector3 middle = cast.from + cast.direction * (cast.length / 2);
    probe.setWorldTransform(
        btTransform(shortestArcQuatNormalize2(up, along), btVector3(middle.x, middle.y, middle.z)));
    int points = 0;
    for (auto _ : state) {
        Count count;
        // All group bits are set, so no body's own mask rejects the probe; the mask of 1 then
        // matches the engine cast's layer 0.
        count.m_collisionFilterGroup = -1;
        count.m_collisionFilterMask = 1;
        wall.world.contactTest(&probe, count);
        points = count.points;
    }
    state.counters["points"] = points;
}

void BM_SphereCastThroughWall(benchmark::State& state) {
    SphereCastEngine(state, kThrough);
}
void BM_SphereCastGrazingWall(benchmark::State& state) {
    SphereCastEngine(state, kGrazing);
}
void BM_SphereCastThroughWallRawContactTest(benchmark::State& state) {
    SphereCastRawContactTest(state, kThrough);
}
void BM_SphereCastGrazingWallRawContactTest(benchmark::State& state) {
    SphereCastRawContactTest(state, kGrazing);
}
BENCHMARK(BM_SphereCastThroughWall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereCastGrazingWall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereCastThroughWallRawContactTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereCastGrazingWallRawContactTest)->Unit(benchmark::kMicrosecond);

}  // namespace
