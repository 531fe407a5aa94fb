/*
 * Draws every number from one global Mersenne Twister with a fixed starting seed, so an unseeded
 * run repeats too. RandomStreamScope redirects the draws by swapping generator states.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {
std::mt19937_64 g_generator{0x5EED0F'A11CE5ull};

// 24 random bits give every float of [0, 1] on a grid fine enough, with 1 reachable.
float Unit() {
    // The top 24 bits give 0 to 16777215, which a float holds exactly; dividing by 16777215 makes
    // both 0 and 1 reachable.
    return static_cast<float>(g_generator() >> 40) / static_cast<float>((1u << 24) - 1);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    g_generator.seed(seed);
}

std::mt19937_64& Random::Generator() {
    return g_generator;
}

RandomStreamScope::RandomStreamScope(std::mt19937_64& stream) : stream_(stream) {
    // Until the destructor swaps back, the caller's stream holds the global state, so it must
    // outlive the scope and not be drawn from directly.
    std::swap(g_generator, stream_);
}

RandomStreamScope::~RandomStreamScope() {
    std::swap(g_generator, stream_);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because a span such as INT_MIN to INT_MAX does not fit an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(g_generator() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Unit();
}

float Random::Value() {
    return Unit();
}

glm::vec2 Random::InsideUnitCircle() {
    const float angle = Unit() * 2.0f * std::numbers::pi_v<float>;
    // Area grows with the square of the radius, so the root keeps points from crowding the centre:
    // a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Unit());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec2 Random::OnUnitCircle() {
    const float angle = Unit() * 2.0f * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace engine
