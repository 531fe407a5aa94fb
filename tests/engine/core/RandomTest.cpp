/*
 * Checks that the global random generator keeps its bounds, repeats itself for a given seed and
 * stays untouched while another stream stands in for it. The tests share that one global sequence,
 * so each seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"

namespace {

TEST(Random, RangesHonourTheirEnds) {
    engine::Random::Seed(42);
    bool sawMin = false, sawTopFloat = false;
    // With values spread evenly, only about two of the 20000 draws are expected above 0.9999, so
    // sawTopFloat rests on the fixed seed. Another seed, or one more draw in the loop, may miss
    // it.
    for (int i = 0; i < 20000; ++i) {
        const int n = engine::Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3) << "the integer upper end is exclusive";
        sawMin |= n == 0;
        const float f = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const glm::vec2 p = engine::Random::InsideUnitCircle();
        ASSERT_LE(glm::dot(p, p), 1.0f + 1e-6f);
        sawTopFloat |= engine::Random::Value() > 0.9999f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawTopFloat);
    // Equal ends leave no integer below the exclusive upper end, so the end itself comes back.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    engine::Random::Seed(7);
    const float a = engine::Random::Value();
    const int b = engine::Random::Range(0, 1000);
    engine::Random::Seed(7);
    EXPECT_EQ(engine::Random::Value(), a);
    EXPECT_EQ(engine::Random::Range(0, 1000), b);
}

// Draws inside a scope come from its stream and go on from there next time; the global sequence
// carries on as if they had never been made, inner scopes included.
TEST(Random, AStreamScopeLeavesTheGlobalSequenceAsItWas) {
    engine::Random::Seed(7);
    const float first = engine::Random::Value();
    const float second = engine::Random::Value();
    std::mt19937_64 looks{99}, inner{5};
    std::mt19937_64 looksCopy = looks;

    engine::Random::Seed(7);
    EXPECT_EQ(engine::Random::Value(), first);
    float drawn = 0.0f;
    {
        engine::RandomStreamScope scope(looks);
        drawn = engine::Random::Value();
        {
            engine::RandomStreamScope nested(inner);
            engine::Random::Value();
        }
        engine::Random::Value();
    }
    EXPECT_EQ(engine::Random::Value(), second) << "the global sequence goes on where it was";
    // Two steps match the two Value calls under the outer scope. The nested call drew from inner,
    // so it must not count here.
    looksCopy();
    looksCopy();
    EXPECT_EQ(looks(), looksCopy()) << "the stream kept its two draws";
    engine::Random::Seed(7);
    {
        std::mt19937_64 fresh{99};
        engine::RandomStreamScope scope(fresh);
        EXPECT_EQ(engine::Random::Value(), drawn);
    }
}

}  // namespace
