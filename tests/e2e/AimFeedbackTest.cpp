#include <gtest/gtest.h>

#include <algorithm>

#include "app/scene/BasketTuning.h"
#include "app/scene/ThrowTuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/ball/AimPowerColor.h"
#include "game/ball/BallController.h"
#include "game/ball/BlastDust.h"
#include "game/input/MouseInputController.h"
#include "game/player/PlayerController.h"
#include "game/ui/SlowMotionVignette.h"

namespace {

using testing_support::GameSceneTest;

class AimFeedback : public GameSceneTest {
protected:
    void SetUp() override {
        Build();
        refs = lastRefs;
        TapScreen();
        from = glm::vec2(
            engine::Camera::Main(h.scene())->WorldToScreenPoint(refs.player->transform().position()));
    }
    /// Presses on the player and holds a drag of this share of the joystick's full length.
    void Hold(float share) {
        h.PointerDown(from);
        h.Step(3);
        h.PointerMove(from +
                      glm::vec2(0.0f, share * throwtuning::kJoystickLength * refs.pointer->PixelsPerUnit()));
        h.Step(3);
    }
    glm::vec2 from{0.0f};
};

// The arrow's colour tells the drag's power: pale at a short drag, hot at a full one.
TEST_F(AimFeedback, TheArrowColourRunsWithThePower) {
    const AimPowerColor& power = *h.scene().FindObjectOfType<AimPowerColor>();
    Hold(0.2f);
    const glm::vec4 weak = power._arrowRenderer->color().ToVector4();
    Hold(1.0f);
    const glm::vec4 strong = power._arrowRenderer->color().ToVector4();
    EXPECT_LT(glm::distance(strong, throwtuning::kArrowStrongColor.ToVector4()), 1e-3f);
    EXPECT_LT(glm::distance(weak, throwtuning::kArrowWeakColor.ToVector4()), glm::distance(weak, strong));
    EXPECT_GT(weak.y, strong.y + 0.3f) << "green fades as the power grows";
}

// While the player aims time runs slow, and the vignette says so; it goes when time runs again.
TEST_F(AimFeedback, TheVignetteShowsWhileTimeRunsSlow) {
    const SlowMotionVignette& vignette = *h.scene().FindObjectOfType<SlowMotionVignette>();
    EXPECT_FALSE(vignette._image->gameObject().activeSelf());
    Hold(0.5f);
    h.Run(0.3f);
    ASSERT_LT(h.scene().time().timeScale(), 0.5f);
    EXPECT_TRUE(vignette._image->gameObject().activeSelf());
    EXPECT_NEAR(vignette._image->color().a, vignette._alpha, 1e-4f) << "faded fully in on real time";
    h.PointerUp(from);
    h.Run(0.3f);
    EXPECT_FALSE(vignette._image->gameObject().activeSelf());
}

// Every blast shows its count where the ball struck, in its thrower's colour; a blast of nothing
// shows nothing.
TEST_F(AimFeedback, EachBlastFliesItsCountInItsThrowersColour) {
    auto flyers = [&] {
        std::vector<engine::TextLabel*> found;
        for (engine::TextLabel* label : h.scene().FindObjectsOfType<engine::TextLabel>())
            if (label->text().starts_with("+")) found.push_back(label);
        return found;
    };
    refs.player->_ballController->HitBrickWallEvent.Raise(0);
    h.Step();
    EXPECT_TRUE(flyers().empty());
    refs.player->_ballController->HitBrickWallEvent.Raise(5);
    refs.bot->_ballController->HitBrickWallEvent.Raise(3);
    h.Step();
    const std::vector<engine::TextLabel*> shown = flyers();
    ASSERT_EQ(shown.size(), 2u);
    for (const engine::TextLabel* label : shown) {
        const bool mine = label->text() == "+5";
        EXPECT_EQ(label->text(), mine ? "+5" : "+3");
        const engine::Color want = mine ? baskettuning::kPlayerBlastColor : baskettuning::kBotBlastColor;
        EXPECT_EQ(glm::vec3(label->color().r, label->color().g, label->color().b),
                  glm::vec3(want.r, want.g, want.b));
        const BallController& ball = mine ? *refs.player->_ballController : *refs.bot->_ballController;
        EXPECT_LT(glm::distance(label->transform().parent()->position(), ball.transform().position()), 1e-3f);
    }
    h.Run(2.0f);
    EXPECT_TRUE(flyers().empty()) << "gone after their flight";
}

/// What one kind of blast particle shows just after a blast: how many, how far they spread from
/// where the ball struck and how big they are at the most.
struct BurstLook {
    int count = 0;
    float spread = 0.0f;
    float biggest = 0.0f;
};

BurstLook Look(const engine::ParticleSystem& system, const glm::vec3& at) {
    BurstLook look{system.particleCount()};
    for (const engine::Particle& p : system.particles()) {
        look.spread = std::max(look.spread, glm::distance(p.position, at));
        look.biggest = std::max(look.biggest, p.size);
    }
    return look;
}

// A blast's chips and dust are sized by the bricks it knocked loose: a single knock throws a few
// small chips and one puff, a forty-brick blast many more, bigger and over a wider spread, in the
// thrower's colour. Blasts in a row stay under the cap; the particles draw nothing from the game's
// seeded sequence, and once they are gone the systems cost nothing.
TEST_F(AimFeedback, BlastChipsAndDustAreSizedByTheCountAndBounded) {
    BlastDust& dust = *h.scene().FindObjectOfType<BlastDust>();
    const engine::ParticleSystem& chips = *dust._chips.system;
    const engine::ParticleSystem& puffs = *dust._dust.system;
    BallController& ball = *refs.player->_ballController;
    const glm::vec3 at = ball.transform().position();

    ball.HitBrickWallEvent.Raise(0);
    EXPECT_EQ(chips.particleCount() + puffs.particleCount(), 0) << "a blast of nothing throws nothing";
    ball.HitBrickWallEvent.Raise(1);
    const BurstLook knockChips = Look(chips, at), knockDust = Look(puffs, at);
    EXPECT_EQ(knockChips.count, throwtuning::kLeastChips);
    EXPECT_EQ(knockDust.count, 1);
    h.Run(2.0f);
    ASSERT_EQ(chips.particleCount() + puffs.particleCount(), 0) << "gone after their lives";
    EXPECT_FALSE(chips.isPlaying() || puffs.isPlaying()) << "asleep: nothing to step";

    engine::Random::Seed(5);
    const float next = engine::Random::Value();
    engine::Random::Seed(5);
    ball.HitBrickWallEvent.Raise(40);
    EXPECT_EQ(engine::Random::Value(), next) << "the looks draw on their own generator";
    const BurstLook blastChips = Look(chips, at), blastDust = Look(puffs, at);
    EXPECT_EQ(blastChips.count, throwtuning::kMostChips);
    EXPECT_EQ(blastDust.count, throwtuning::kMostDust);
    EXPECT_GT(blastChips.spread, 2.0f * knockChips.spread);
    EXPECT_GT(blastChips.biggest, knockChips.biggest);
    EXPECT_GT(blastDust.biggest, knockDust.biggest);
    for (const engine::Particle& p : chips.particles())
        ASSERT_GE(p.color.b, p.color.r) << "the player's blue, mixed with white";

    for (int i = 0; i < 10; ++i) refs.bot->_ballController->HitBrickWallEvent.Raise(40);
    EXPECT_EQ(chips.particleCount(), throwtuning::kChipCap);
    EXPECT_EQ(puffs.particleCount(), throwtuning::kDustCap);
    EXPECT_GT(chips.particles().back().color.r, chips.particles().back().color.b) << "the bot's in its red";
}

}  // namespace
