#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/ball/BallFlight.h"

namespace {

constexpr BallFlight kFlight{11.81f, 0.15f, 0.02f};

/// The physics' own order in a step: gravity's pull, then the drag, then the move.
glm::vec2 Stepped(glm::vec2 velocity, int steps, glm::vec2* finalVelocity = nullptr) {
    glm::vec2 at(0.0f);
    for (int i = 0; i < steps; ++i) {
        velocity.y -= kFlight.gravity * kFlight.step;
        velocity /= 1.0f + kFlight.drag * kFlight.step;
        at += velocity * kFlight.step;
    }
    if (finalVelocity) *finalVelocity = velocity;
    return at;
}

float Descent(const glm::vec2& v) {
    return std::atan2(-v.y, std::abs(v.x));
}

TEST(BallFlight, FollowsThePhysicsStepByStep) {
    const glm::vec2 launch(4.0f, 12.0f);
    for (int steps : {1, 7, 60, 130}) {
        SCOPED_TRACE(steps);
        glm::vec2 velocity;
        const glm::vec2 at = Stepped(launch, steps, &velocity);
        EXPECT_NEAR(glm::distance(kFlight.OffsetAfter(launch, static_cast<float>(steps)), at), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(kFlight.VelocityAfter(launch, static_cast<float>(steps)), velocity), 0.0f,
                    1e-3f);
        EXPECT_NEAR(glm::distance(kFlight.LaunchReaching(at, static_cast<float>(steps)), launch), 0.0f,
                    1e-3f);
    }
    const BallFlight still{9.81f, 0.0f, 0.02f};  // no drag at all
    EXPECT_NEAR(still.OffsetAfter({0.0f, 0.0f}, 50.0f).y, -9.81f * 0.02f * 0.02f * 50.0f * 51.0f / 2.0f,
                1e-4f);
}

TEST(BallFlight, DropsThroughThePointFromAboveAtTheWantedDescent) {
    const glm::vec2 hoop(3.0f, 7.0f);
    const float wanted = glm::radians(60.0f), least = glm::radians(30.0f);
    const std::optional<glm::vec2> easy = kFlight.DropThrough(hoop, wanted, least, 20.0f);
    ASSERT_TRUE(easy);
    EXPECT_LE(glm::length(*easy), 20.0f);
    // Stepped through, the ball passes the point falling at the wanted angle, to within a step.
    int n = 1;
    while (n < 400 && Stepped(*easy, n).x < hoop.x) ++n;
    glm::vec2 velocity;
    const glm::vec2 at = Stepped(*easy, n, &velocity);
    EXPECT_LT(glm::distance(at, hoop), 0.35f);
    EXPECT_NEAR(Descent(velocity), wanted, glm::radians(4.0f));

    // Too slow, it cannot reach it at all.
    EXPECT_FALSE(kFlight.DropThrough(hoop, wanted, least, 8.0f));
}

TEST(BallFlight, TakesAnotherPathWhereOneIsBlockedAndNoneWhereAllAre) {
    const glm::vec2 hoop(3.0f, 7.0f);
    const float wanted = glm::radians(60.0f), least = glm::radians(20.0f);
    // Nothing may rise above 7.4 m: the steep lob (its top at 7.5 m) is blocked, a flatter one passes under.
    const auto under = [](const glm::vec2& a, const glm::vec2& b) { return a.y < 7.4f && b.y < 7.4f; };
    const std::optional<glm::vec2> steep = kFlight.DropThrough(hoop, wanted, least, 20.0f);
    const std::optional<glm::vec2> low = kFlight.DropThrough(hoop, wanted, least, 20.0f, under);
    ASSERT_TRUE(steep && low);
    EXPECT_FALSE(kFlight.IsClear(*steep, 200.0f, under));
    EXPECT_LT(low->y, steep->y);
    for (int n = 1; n < 100; ++n) EXPECT_LT(kFlight.OffsetAfter(*low, static_cast<float>(n)).y, 7.4f + 0.2f);
    EXPECT_FALSE(kFlight.DropThrough(hoop, wanted, least, 20.0f,
                                     [](const glm::vec2&, const glm::vec2&) { return false; }));
}

}  // namespace
