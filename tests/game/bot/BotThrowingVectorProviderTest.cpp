#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/bot/BotJoystickController.h"
#include "game/bot/BotThrowingVectorProvider.h"
#include "game/common/Layers.h"
#include "support/SceneHarness.h"

namespace {

using enum AIDirectionType;
using glm::vec3;

// Kept off the origin, so a direction measured from the origin instead of from the bot would come
// out wrong.
constexpr vec3 kBot{0.0f, 1.0f, 0.0f};
// Different from 1, so a direction that was never multiplied by the force would fail the length
// checks.
constexpr float kForce = 2.0f;

// By default both ends of the difficulty scale are the same and the force range is a single value.
// A test that does not care about difficulty thus gets random throws of length exactly kForce.
struct AimOptions {
    DirectionSettings easy{{{Randrom, 1.0f}}};
    DirectionSettings hard{{{Randrom, 1.0f}}};
    FloatRange easyForce{kForce, kForce};
    FloatRange hardForce{kForce, kForce};
    float difficulty = 0.0f;
};

/// The aim on its own: a provider on a bare node at kBot, a basket and the other player's
/// character to aim at, and whatever the test puts around it. Created: its creation step has run.
struct AimScene : testing_support::SceneHarness {
    // Sets the fields inside the callback because the creation step derives the current weights
    // and force from them. Values assigned afterwards take effect only through a later
    // SetDifficulty call.
    explicit AimScene(const AimOptions& options = {}) {
        scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
            basket = &s.CreateObject("Basket").transform();
            opponent = &s.CreateObject("Player").transform();
            engine::GameObject& bot = s.CreateObject("Bot");
            bot.transform().SetPosition(kBot);
            provider = &bot.AddComponent<BotThrowingVectorProvider>();
            provider->_basket = basket;
            provider->_mainPlayerTransform = opponent;
            provider->_easyDirectionSettings = options.easy;
            provider->_hardDirectionSettings = options.hard;
            provider->_easyForceRange = options.easyForce;
            provider->_hardForceRange = options.hardForce;
            provider->_difficulty = options.difficulty;
            return bot;
        });
    }

    /// A static box, on Default unless told otherwise.
    void Box(const vec3& center, const vec3& size, int layer = Layers::Default) {
        engine::GameObject& box = scene().CreateObject("Box");
        box.SetLayer(layer);
        box.transform().SetPosition(center);
        box.AddComponent<engine::BoxCollider>().SetSize(size);
    }
    /// Four walls around the bot, their inner faces `distance` away on each side.
    void Enclose(float distance, int layer) {
        // For a distance of 1 the walls are 4 long and centred 1.25 away. Being 0.5 thick, their
        // inner faces sit at 1.25 - 0.25 = 1. Each reaches 2 from the middle, past the outer faces
        // at 1.5, so the corners have no gaps.
        const float wide = 2.0f * distance + 2.0f;
        const float middle = distance + 0.25f;
        Box(kBot + vec3(-middle, 0, 0), {0.5f, wide, 1}, layer);
        Box(kBot + vec3(middle, 0, 0), {0.5f, wide, 1}, layer);
        Box(kBot + vec3(0, -middle, 0), {wide, 0.5f, 1}, layer);
        Box(kBot + vec3(0, middle, 0), {wide, 0.5f, 1}, layer);
    }
    /// A column of bricks (half-unit boxes a unit apart) at this x, from y = -9 to 11.
    void BrickColumn(float x, int layer = Layers::Default) {
        // Twenty-one bricks centred on the bot's height of 1, ten above and ten below, so the
        // column favours neither upward nor downward aims.
        for (int y = -9; y <= 11; ++y) Box({x, static_cast<float>(y), 0}, vec3(0.5f), layer);
    }

    // The scene owns these objects, so the pointers are good for as long as this harness lives.
    BotThrowingVectorProvider* provider = nullptr;
    engine::Transform* basket = nullptr;
    engine::Transform* opponent = nullptr;
};

/// What the generator would be after `draws` more draws from `seed`.
std::mt19937_64 AfterDraws(uint64_t seed, unsigned long long draws) {
    // Comparing generators compares their whole state, so a match with the result means that
    // exactly this many draws were taken, not just that the next value agrees.
    std::mt19937_64 generator(seed);
    generator.discard(draws);
    return generator;
}

vec3 Flat(glm::vec2 v) {
    return {v.x, v.y, 0.0f};
}

// Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
// hence the clamp.
float DegreesBetween(const vec3& a, const vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// ---- difficulty ----------------------------------------------------------------------------------

/// Easy: every throw random; hard: every throw at the basket.
AimOptions RandomToBasket(FloatRange easyForce, FloatRange hardForce, float difficulty = 0.0f) {
    // Both lists name the kinds in the same order, so the pair at index 0 is the random weight and
    // the one at index 1 the basket weight at any difficulty.
    return {.easy = {{{Randrom, 1.0f}, {Basket, 0.0f}}},
            .hard = {{{Randrom, 0.0f}, {Basket, 1.0f}}},
            .easyForce = easyForce,
            .hardForce = hardForce,
            .difficulty = difficulty};
}

struct DifficultyCase {
    const char* name;
    float difficulty;
    float stored;
    float randomWeight;
    float basketWeight;
    FloatRange force;
};
void PrintTo(const DifficultyCase& c, std::ostream* os) {
    *os << c.name;
}

class BotDifficulty : public testing::TestWithParam<DifficultyCase> {};

// Exact comparison is fine here because the expected numbers have exact float values. Halfway
// between the ranges {1, 1} and {3, 5} the minimum is 2 and the maximum 3, so the two ends are
// blended separately.
TEST_P(BotDifficulty, SetsTheWeightsAndForceBetweenEasyAndHard) {
    const DifficultyCase& c = GetParam();
    AimScene s(RandomToBasket({1.0f, 1.0f}, {3.0f, 5.0f}));
    s.provider->SetDifficulty(c.difficulty);
    EXPECT_EQ(s.provider->Difficulty(), c.stored);
    const DirectionSettings& now = s.provider->CurrentDirectionSettings();
    ASSERT_EQ(now._probabilityPairs.size(), 2u);
    EXPECT_EQ(now._probabilityPairs[0].probability, c.randomWeight);
    EXPECT_EQ(now._probabilityPairs[1].probability, c.basketWeight);
    EXPECT_EQ(now.Sum(), 1.0f);
    EXPECT_EQ(s.provider->CurrentForceRange().min, c.force.min);
    EXPECT_EQ(s.provider->CurrentForceRange().max, c.force.max);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BotDifficulty,
    testing::Values(DifficultyCase{"Halfway", 0.5f, 0.5f, 0.5f, 0.5f, {2.0f, 3.0f}},
                    DifficultyCase{"AboveOneIsHard", 1.7f, 1.0f, 0.0f, 1.0f, {3.0f, 5.0f}},
                    DifficultyCase{"BelowZeroIsEasy", -0.3f, 0.0f, 1.0f, 0.0f, {1.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// SetDifficulty is not called here. A quarter of the way from easy to hard gives a basket weight
// of 0.25 and a force of 1 + 0.25 * (3 - 1) = 1.5.
TEST(BotDifficulty, CreationDerivesTheSettingsFromTheConfiguredDifficulty) {
    AimScene s(RandomToBasket({1.0f, 1.0f}, {3.0f, 3.0f}, 0.25f));
    EXPECT_EQ(s.provider->CurrentDirectionSettings()._probabilityPairs[1].probability, 0.25f);
    EXPECT_EQ(s.provider->CurrentForceRange().min, 1.5f);
}

TEST(BotDifficulty, AForceRangeWhoseMaximumFallsBelowItsMinimumIsRaisedToIt) {
    FloatRange hard;  // set field by field, as the scene may, so it stands as given
    hard.min = 3.0f;
    hard.max = 2.0f;
    AimScene s({.easyForce = {1.0f, 1.0f}, .hardForce = hard});
    // Full difficulty takes the hard range as it stands, 3 to 2, and the maximum is lifted to 3.
    // The throws below must then all have that one length.
    s.provider->SetDifficulty(1.0f);
    EXPECT_EQ(s.provider->CurrentForceRange().min, 3.0f);
    EXPECT_EQ(s.provider->CurrentForceRange().max, 3.0f);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(glm::length(s.provider->GetThrowingVector(Randrom)), 3.0f);
}

// Weights are blended pair by pair, which needs lists of matching length. On a mismatch the new
// difficulty is still stored, but the weights and force keep the values from the last good call,
// here those of 0.5.
TEST(BotDifficulty, AHardListShorterThanTheEasyOneLeavesTheAimAsItWas) {
    AimScene s(RandomToBasket({1.0f, 1.0f}, {3.0f, 3.0f}));
    s.provider->SetDifficulty(0.5f);
    s.provider->_hardDirectionSettings._probabilityPairs.pop_back();
    // Drops earlier messages so that the count at the end covers the mismatched call alone.
    s.log().Clear();
    s.provider->SetDifficulty(1.0f);
    EXPECT_EQ(s.provider->Difficulty(), 1.0f);
    EXPECT_EQ(s.provider->CurrentDirectionSettings()._probabilityPairs[0].probability, 0.5f);
    EXPECT_EQ(s.provider->CurrentDirectionSettings()._probabilityPairs[1].probability, 0.5f);
    EXPECT_EQ(s.provider->CurrentForceRange().min, 2.0f) << "the force range stays too";
    EXPECT_EQ(s.log().Count("hard aim weights"), 1u);
}

// ---- aim kinds -----------------------------------------------------------------------------------

struct KindCase {
    const char* name;
    AIDirectionType kind;
    vec3 basket;
    vec3 opponent;
    // The full throw vector, with the force already multiplied in.
    vec3 expected;
};
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class BotAimKind : public testing::TestWithParam<KindCase> {};

TEST_P(BotAimKind, AimsExactlyWhereItShould) {
    const KindCase& c = GetParam();
    AimScene s;
    s.basket->SetPosition(c.basket);
    s.opponent->SetPosition(c.opponent);
    engine::Random::Seed(3);
    // These aims involve no chance, so twenty calls under a moving generator must keep giving the
    // same vector.
    for (int i = 0; i < 20; ++i) {
        const vec3 v = s.provider->GetThrowingVector(c.kind);
        ASSERT_NEAR(glm::distance(v, c.expected), 0.0f, 1e-6f) << v.x << ", " << v.y << ", " << v.z;
    }
}

// Offsets are 3-4-5 triangles, so the unit directions are round numbers: (3, 0, 4) has length 5
// and becomes (0.6, 0, 0.8). For the unknown kind both targets stand to the right, so falling back
// to either would give a vector with length and fail.
INSTANTIATE_TEST_SUITE_P(
    Targets, BotAimKind,
    testing::Values(
        // Level with the bot or below it, the basket is aimed at straight, without a sideways swing
        // (off the play plane, so that a swing along x would show).
        KindCase{"BasketLevelWithTheBot", Basket, kBot + vec3(3, 0, 4), {}, vec3(0.6f, 0, 0.8f) * kForce},
        KindCase{"BasketBelowTheBot", Basket, kBot + vec3(3, -4, 0), {}, vec3(0.6f, -0.8f, 0) * kForce},
        KindCase{"MainPlayer", MainPlayer, {}, kBot + vec3(-3, 4, 0), vec3(-0.6f, 0.8f, 0) * kForce},
        KindCase{"KindOutsideTheFiveHasNoLength", static_cast<AIDirectionType>(7), kBot + vec3(5, 0, 0),
                 kBot + vec3(5, 0, 0), vec3(0.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BotAimKind, ABasketAboveIsAimedAtWithASwingOfUpToHalfAUnitEitherSide) {
    AimScene s;
    // Straight overhead the undisturbed direction is (0, 1, 0), so dividing x by y recovers the
    // sideways swing even after the vector has been normalised and scaled.
    s.basket->SetPosition(kBot + vec3(0, 5, 0));
    engine::Random::Seed(5);
    // Each starts at the wrong end of the range, so the first sample replaces both.
    float least = 1.0f, most = -1.0f;
    for (int i = 0; i < 300; ++i) {
        const vec3 v = s.provider->GetThrowingVector(Basket);
        ASSERT_NEAR(glm::length(v), kForce, 1e-5f);
        ASSERT_GT(v.y, 0.0f);
        ASSERT_EQ(v.z, 0.0f);
        // Straight up plus (u - 0.5) along x, made unit length again.
        const float swing = v.x / v.y;
        ASSERT_LE(std::abs(swing), 0.5f + 1e-5f);
        least = std::min(least, swing);
        most = std::max(most, swing);
    }
    // The bounds above would also pass with no swing at all. These two show that it really reaches
    // close to both ends.
    EXPECT_LT(least, -0.45f);
    EXPECT_GT(most, 0.45f);
}

/// The lob at the basket: the bot's joystick turns a force into a speed; the flight is the game's.
struct LobScene : AimScene {
    explicit LobScene(float jitter) : AimScene({.easyForce = {0.8f, 0.8f}, .hardForce = {0.8f, 0.8f}}) {
        stick = &scene().CreateObject("Stick").AddComponent<BotJoystickController>();
        stick->_maxDistance = 1.25f;
        provider->_joystick = stick;
        provider->_velocityModifier = 14.0f;
        provider->_ballFlight = {11.81f, 0.15f, 0.02f};
        provider->_basketDescent = glm::radians(60.0f);
        provider->_basketMinDescent = glm::radians(30.0f);
        provider->_basketJitter = jitter;
    }
    /// Where the thrown ball is as it comes level with the basket's x, and how it moves there.
    std::pair<glm::vec2, glm::vec2> AtTheBasket(const vec3& factor) const {
        const glm::vec2 launch = glm::vec2(factor) * stick->_maxDistance * provider->_velocityModifier;
        const float toX = basket->position().x - kBot.x;
        float n = 1.0f;
        while (n < 400.0f && std::abs(provider->_ballFlight.OffsetAfter(launch, n).x) < std::abs(toX))
            n += 1.0f;
        return {glm::vec2(kBot) + provider->_ballFlight.OffsetAfter(launch, n),
                provider->_ballFlight.VelocityAfter(launch, n)};
    }
    BotJoystickController* stick = nullptr;
};

// Lobbed at no more than its drawn force, the ball comes down through the basket, from below the
// basket and from above it; from above a jitter never swings it.
TEST(BotBasketLob, ComesDownThroughTheBasketAtNoMoreThanTheDrawnForce) {
    for (const vec3 offset : {vec3(3, 5, 0), vec3(-2.5f, 4, 0), vec3(3, -2, 0)}) {
        SCOPED_TRACE(testing::Message() << "basket at " << offset.x << ", " << offset.y);
        LobScene s(offset.y < 0.0f ? 0.5f : 0.0f);
        s.basket->SetPosition(kBot + offset);
        engine::Random::Seed(3);
        const vec3 first = s.provider->GetThrowingVector(Basket);
        for (int draw = 0; draw < 20; ++draw) {
            const vec3 v = s.provider->GetThrowingVector(Basket);
            ASSERT_LT(glm::distance(v, first), 1e-6f) << "the force is fixed and nothing swings it";
            ASSERT_LE(glm::length(v), 0.8f + 1e-5f);
            ASSERT_EQ(v.z, 0.0f);
            const auto [at, velocity] = s.AtTheBasket(v);
            ASSERT_LT(glm::distance(at, glm::vec2(s.basket->position())), 0.3f) << "draw " << draw;
            ASSERT_GT(-velocity.y, std::tan(glm::radians(29.0f)) * std::abs(velocity.x)) << "falling steeply";
        }
    }
}

TEST(BotBasketLob, FromBelowItSwingsByUpToHalfTheJitterAndWithTheWallInTheWayGoesStraight) {
    LobScene s(0.4f);
    s.basket->SetPosition(kBot + vec3(3, 5, 0));
    engine::Random::Seed(9);
    float least = 1.0f, most = -1.0f;
    const vec3 unswung = glm::normalize(s.provider->GetThrowingVector(Basket));  // any draw's direction
    for (int i = 0; i < 200; ++i) {
        const vec3 d = glm::normalize(s.provider->GetThrowingVector(Basket));
        const float swing = d.x / d.y - unswung.x / unswung.y;
        least = std::min(least, swing);
        most = std::max(most, swing);
    }
    EXPECT_LT(most - least, 0.4f / 0.8f + 0.05f) << "half the jitter either way, on a steep lob";
    EXPECT_GT(most - least, 0.2f);

    // A column of bricks between, higher than the force can lob: straight at the basket, full force.
    s.BrickColumn(1.5f);
    const vec3 v = s.provider->GetThrowingVector(Basket);
    EXPECT_NEAR(glm::length(v), 0.8f, 1e-5f);
    EXPECT_LT(DegreesBetween(v, vec3(3, 5, 0)), 30.0f);
}

TEST(BotAimKind, AlmostBasketMissesByAFifthOfAUnitAtMost) {
    AimScene s;
    s.basket->SetPosition(kBot + vec3(6, 0, 0));
    engine::Random::Seed(6);
    // Adding an offset of at most 0.2 to a unit vector turns it furthest when the offset is at
    // right angles to the result, which gives asin(0.2), about 11.5 degrees.
    const float bound = glm::degrees(std::asin(0.2f));
    float widest = 0.0f;
    bool above = false, below = false;
    for (int i = 0; i < 300; ++i) {
        const vec3 v = s.provider->GetThrowingVector(AlmostBasket);
        ASSERT_NEAR(glm::length(v), kForce, 1e-5f);
        ASSERT_EQ(v.z, 0.0f);
        const float off = DegreesBetween(v, {1, 0, 0});
        ASSERT_LE(off, bound + 0.01f);
        widest = std::max(widest, off);
        above |= v.y > 0.0f;
        below |= v.y < 0.0f;
    }
    // At least one miss has to come within a tenth of the limit, and misses must fall on both
    // sides, so a tiny or one-sided error fails.
    EXPECT_GT(widest, 0.9f * bound);
    EXPECT_TRUE(above && below);
}

TEST(BotAimKind, RandomThrowsGoAnyWayInThePlaneWithAForceFromTheRange) {
    // The same range at both ends keeps the result independent of the difficulty.
    AimScene s({.easyForce = {1.0f, 3.0f}, .hardForce = {1.0f, 3.0f}});
    engine::Random::Seed(8);
    float weakest = 9.0f, strongest = 0.0f;
    int quadrants[4] = {};
    for (int i = 0; i < 400; ++i) {
        const vec3 v = s.provider->GetThrowingVector(Randrom);
        ASSERT_EQ(v.z, 0.0f);
        const float force = glm::length(v);
        ASSERT_GE(force, 1.0f - 1e-5f);
        ASSERT_LE(force, 3.0f + 1e-5f);
        weakest = std::min(weakest, force);
        strongest = std::max(strongest, force);
        // Bit 0 of the index stands for right and bit 1 for up, so a throw to the upper left
        // counts in slot 2. An even spread of 400 throws puts about 100 in each slot, against the
        // 70 asked for.
        ++quadrants[(v.x > 0 ? 1 : 0) + (v.y > 0 ? 2 : 0)];
    }
    EXPECT_LT(weakest, 1.05f);
    EXPECT_GT(strongest, 2.95f);
    for (int q : quadrants) EXPECT_GT(q, 70);
}

// ---- random directions from a zero draw ----------------------------------------------------------

// From this seed, draw 32 of the generator is 0: the smallest value a uniform draw can give.
constexpr uint64_t kZeroSeed = 280152;
// Counted from zero: after discarding 32 draws, the next one is the zero.
constexpr unsigned long long kZeroDraw = 32;

struct ZeroDrawCase {
    const char* name;
    AIDirectionType kind;
};
void PrintTo(const ZeroDrawCase& c, std::ostream* os) {
    *os << c.name;
}

class BotZeroDraw : public testing::TestWithParam<ZeroDrawCase> {};

// Whichever of its first three draws comes out as 0, a random direction keeps unit length.
TEST_P(BotZeroDraw, KeepsTheThrowFiniteAndFullLength) {
    engine::Random::Seed(kZeroSeed);
    engine::Random::Generator().discard(kZeroDraw);
    // Confirms that the seed still leads to the zero draw by checking that its top 24 bits are
    // clear. Without this the test could pass while no longer reaching the case it is meant for.
    // The draw spent here does no harm, since the loop seeds again.
    ASSERT_EQ(engine::Random::Generator()() >> 40, 0u) << "the generator's stream changed; find a new seed";
    AimScene s;
    s.basket->SetPosition(kBot + vec3(6, 0, 0));
    for (unsigned long long before = 0; before < 3; ++before) {
        SCOPED_TRACE(before);
        engine::Random::Seed(kZeroSeed);
        // Discarding fewer draws moves the zero later in the throw: with 0 it is the first draw
        // used, with 1 the second and with 2 the third.
        engine::Random::Generator().discard(kZeroDraw - before);
        const vec3 v = s.provider->GetThrowingVector(GetParam().kind);
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_NEAR(glm::length(v), kForce, 1e-5f);

        // Goes back to the same point in the stream, so the unit circle helper is tested on its
        // own from the draw the throw began with.
        engine::Random::Seed(kZeroSeed);
        engine::Random::Generator().discard(kZeroDraw - before);
        EXPECT_NEAR(glm::length(engine::Random::OnUnitCircle()), 1.0f, 1e-6f);
    }
}

// The scene has no boxes, so the brick aim finds nothing to count and ends up with its random
// fallback direction.
INSTANTIATE_TEST_SUITE_P(Kinds, BotZeroDraw,
                         testing::Values(ZeroDrawCase{"Random", Randrom},
                                         ZeroDrawCase{"AlmostBasket", AlmostBasket},
                                         ZeroDrawCase{"BricksWithNoneInReach", Bricks}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- walls in front of the bot -------------------------------------------------------------------

struct ObstacleCase {
    const char* name;
    int layer;
    /// From the bot to the slab's face.
    float distance;
    bool redrawn;
};
void PrintTo(const ObstacleCase& c, std::ostream* os) {
    *os << c.name;
}

class BotObstacle : public testing::TestWithParam<ObstacleCase> {};

// A tall slab on the bot's right: a random throw that would meet a wall in its first two metres is
// drawn again, so with the slab a metre away no throw goes within 60° of it; a wall farther off and
// bricks at any distance are thrown at like open air, a third of the throws heading their way.
TEST_P(BotObstacle, ARandomThrowIntoAWallCloseInFrontIsDrawnAgain) {
    const ObstacleCase& c = GetParam();
    AimScene s;
    s.Box(kBot + vec3(c.distance + 0.25f, 0, 0), {0.5f, 40, 1}, c.layer);
    int towardIt = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::Seed(seed);
        AIDirectionType kind = Basket;
        const vec3 v = s.provider->GetProperThrowingDirectionFactor(kind);
        ASSERT_EQ(kind, Randrom);
        ASSERT_NEAR(glm::length(v), kForce, 1e-5f);
        ASSERT_EQ(v.z, 0.0f);
        // Within 60° of the slab's normal: the ray meets its face within twice its distance.
        towardIt += v.x / glm::length(v) > 0.5f;
    }
    if (c.redrawn)
        EXPECT_EQ(towardIt, 0);
    else
        EXPECT_GT(towardIt, 10);
}

INSTANTIATE_TEST_SUITE_P(Surroundings, BotObstacle,
                         testing::Values(ObstacleCase{"WallWithinReach", Layers::Wall, 1.0f, true},
                                         ObstacleCase{"WallOutOfReach", Layers::Wall, 2.5f, false},
                                         ObstacleCase{"BricksWithinReachDoNotBlock", Layers::Default, 1.0f,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BotWallTest, ThrowsIntoTheFloorAreRedrawn) {
    AimScene s;
    // The bot stands with its middle 0.625 above the floor, which is on the Wall layer.
    s.Box(kBot - vec3(0, 0.625f + 0.5f, 0), {40, 1, 4}, Layers::Wall);
    // The seed matters: a throw whose ten tries all pointed at the floor would be returned as it
    // is and fail here.
    engine::Random::Seed(4);
    for (int i = 0; i < 100; ++i) {
        AIDirectionType kind;
        EXPECT_FALSE(s.provider->HasWallOnDirection(s.provider->GetProperThrowingDirectionFactor(kind))) << i;
    }
}

// ---- the densest bricks --------------------------------------------------------------------------

// Bricks beyond the sweep's reach, knocked loose or on the Wall layer pull the aim nowhere: it goes
// either way, as a random direction does.
TEST(BotBrickAim, WithNoStandingBrickInReachTheAimIsRandom) {
    AimScene s;
    s.BrickColumn(kBot.x + 22.0f);                   // beyond the sweep's reach
    s.BrickColumn(kBot.x - 3.0f, Layers::WallCube);  // knocked loose, no longer standing
    s.BrickColumn(kBot.x + 3.0f, Layers::Wall);
    bool left = false, right = false;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        const vec3 aim = s.provider->GetDirectionWithMostCountOfBricks();
        EXPECT_NEAR(glm::length(aim), 1.0f, 1e-6f);
        EXPECT_EQ(aim.z, 0.0f);
        left |= aim.x < 0.0f;
        right |= aim.x > 0.0f;
    }
    EXPECT_TRUE(left && right);
}

struct BrickSideCase {
    const char* name;
    std::vector<float> standing;  // columns of standing bricks, by x from the bot
    std::vector<float> loose;     // columns of knocked-loose ones
};
void PrintTo(const BrickSideCase& c, std::ostream* os) {
    *os << c.name;
}

class BotBrickSide : public testing::TestWithParam<BrickSideCase> {};

TEST_P(BotBrickSide, AimsAtTheSideWithTheMostStandingBricks) {
    AimScene s;
    for (float x : GetParam().standing) s.BrickColumn(kBot.x + x);
    for (float x : GetParam().loose) s.BrickColumn(kBot.x + x, Layers::WallCube);
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        engine::Random::Seed(seed);
        const vec3 aim = s.provider->GetDirectionWithMostCountOfBricks();
        // Checks the side and not an exact direction, because the samples to choose from differ
        // with the seed.
        EXPECT_GT(aim.x, 0.0f) << "seed " << seed;
        EXPECT_NEAR(glm::length(aim), 1.0f, 1e-6f);
        EXPECT_EQ(aim.z, 0.0f);
    }
}

// The lone column in the second case is as close as the nearest of the four, so the number of
// bricks has to decide. The third case has more loose columns than standing ones, and would flip
// sides if loose bricks counted. The column at 18 is in reach, while the one at 22 in an earlier
// test is not.
INSTANTIATE_TEST_SUITE_P(Walls, BotBrickSide,
                         testing::Values(BrickSideCase{"WallOnOneSide", {3, 4, 5, 6}, {}},
                                         BrickSideCase{"FourColumnsAgainstOne", {3, 4, 5, 6, -3}, {}},
                                         BrickSideCase{"LooseBricksDoNotCount", {3}, {-3, -4, -5, -6}},
                                         BrickSideCase{"AWallNearlyTwentyUnitsAway", {18}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- each kind's target and force ---------------------------------------------------------------

struct TargetCase {
    const char* name;
    AIDirectionType kind;
    /// Where it should point, and how far off it may go.
    vec3 toward;
    float maxDegrees;
};
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class BotAimTarget : public testing::TestWithParam<TargetCase> {};

// With the basket low on the left, the player high on the left and a wall of bricks on the right,
// each kind points where it is meant to at a force drawn from the whole range.
TEST_P(BotAimTarget, PointsAtItsTargetWithAForceFromTheRange) {
    const TargetCase& c = GetParam();
    AimScene s({.easyForce = {1.0f, 3.0f}, .hardForce = {1.0f, 3.0f}});
    s.basket->SetPosition(kBot + vec3(-4, -3, 0));
    s.opponent->SetPosition(kBot + vec3(-3, 4, 0));
    for (float x : {3.0f, 4.0f, 5.0f, 6.0f}) s.BrickColumn(kBot.x + x);
    float weakest = 9.0f, strongest = 0.0f;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        const vec3 v = s.provider->GetThrowingVector(c.kind);
        ASSERT_EQ(v.z, 0.0f);
        ASSERT_LT(DegreesBetween(v, c.toward), c.maxDegrees) << "seed " << seed;
        const float force = glm::length(v);
        ASSERT_GE(force, 1.0f - 1e-5f);
        ASSERT_LE(force, 3.0f + 1e-5f);
        weakest = std::min(weakest, force);
        strongest = std::max(strongest, force);
    }
    EXPECT_LT(weakest, 1.3f);
    EXPECT_GT(strongest, 2.7f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BotAimTarget,
                         testing::Values(TargetCase{"BasketStraight", Basket, vec3(-4, -3, 0), 1e-2f},
                                         TargetCase{"AlmostBasketJustOff", AlmostBasket, vec3(-4, -3, 0),
                                                    11.6f},
                                         TargetCase{"MainPlayerStraight", MainPlayer, vec3(-3, 4, 0), 1e-2f},
                                         TargetCase{"BricksTowardTheWall", Bricks, vec3(1, 0, 0), 90.0f},
                                         TargetCase{"RandomAnywhere", Randrom, vec3(1, 0, 0), 180.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- replays -------------------------------------------------------------------------------------

// A seeded game replays only while the bot draws the same numbers as often as before; the one case
// pinned to the draws. Walls all round: ten tries of three draws each (kind, direction, force), the
// last thrown although it meets a wall. The densest bricks: one fallback direction and twenty
// samples, the earliest of equal counts winning.
TEST(BotAimReplay, AFixedSeedGivesTheSameAimFromTheSameDraws) {
    constexpr uint64_t kSeed = 21;
    {
        AimScene s;
        s.Enclose(1.0f, Layers::Wall);
        engine::Random::Seed(kSeed);
        AIDirectionType kind = Basket;
        const vec3 thrown = s.provider->GetProperThrowingDirectionFactor(kind);
        EXPECT_TRUE(engine::Random::Generator() ==
                    AfterDraws(kSeed, 3ull * BotThrowingVectorProvider::kMaxDraws));
        EXPECT_TRUE(s.provider->HasWallOnDirection(thrown));
        engine::Random::Seed(kSeed);
        vec3 last{0.0f};
        for (int i = 0; i < BotThrowingVectorProvider::kMaxDraws; ++i)
            last = s.provider->GetRandomDirection(kind);
        EXPECT_EQ(thrown, last);
    }
    {
        AimScene s;
        s.Box(kBot, vec3(0.5f));  // touched at the start of every sweep, and nothing else
        engine::Random::Seed(kSeed);
        const vec3 aim = s.provider->GetDirectionWithMostCountOfBricks();
        EXPECT_TRUE(engine::Random::Generator() == AfterDraws(kSeed, 21));
        engine::Random::Seed(kSeed);
        engine::Random::OnUnitCircle();  // the fallback, never swept
        EXPECT_EQ(aim, Flat(engine::Random::OnUnitCircle()));
    }
}

}  // namespace
