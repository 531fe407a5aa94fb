/*
 * Checks what a scored basket shows: the glowing outline with its particles, and the amount flyer
 * for each side. Celebration sends balls through the hoop with hand-raised trigger reports, then
 * lets time run and measures the outline against the pose it had before the first pass. The
 * outline tests follow one animation of about a second through checkpoints at half time, near its
 * end and just after it. The flyer test runs no time at all, so both labels are still up when it
 * compares them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ball/BasketFeedbacks.h"
#include "game/ball/BasketFixture.h"
#include "game/ball/BasketScaler.h"
#include "game/ball/TextFlyer.h"

namespace {

using basket_test::BasketScene;
using glm::vec3;

/// A basket stepped every 10 ms of real time, and its outline.
struct Celebration {
    explicit Celebration(float timeScale) {
        s.scene().time().SetTimeScale(timeScale);
        // The rest pose has to be read before the first pass, since the rise is never taken back
        // and would otherwise be counted into it.
        outline = s.basket.feedbacks->_basketOutlineRenderer;
        restScale = outline->transform().localScale();
        restHeight = outline->transform().localPosition().y;
    }
    /// A drop through the hoop; a ball that scored is taken back first, so it can score again.
    void Pass(BallController& ball) {
        // A ball stays marked as scored until it is taken, and a marked ball raises no further
        // pass.
        if (ball.IsPassedThroughBasket()) ball.TakeBall(s.player.player->transform());
        s.ReportEnter(ball, 0.5f);
        s.ReportExit(ball, -0.5f);
    }
    float Alpha() const { return outline->sharedMaterial()->color().a; }
    bool Shown() const { return outline->gameObject().activeSelf(); }
    float Rise() const { return outline->transform().localPosition().y - restHeight; }
    float Growth() const { return outline->transform().localScale().x / restScale.x; }

    // Declared first so that the scene exists before the constructor's body looks up the outline
    // in it.
    BasketScene s{0.01f};
    engine::MeshRenderer* outline = nullptr;
    vec3 restScale{0.0f};
    float restHeight = 0.0f;
};

class BasketOutline : public ::testing::TestWithParam<float> {};

TEST_P(BasketOutline, BrightensFadesGrowsAndRisesOnRealTime) {
    Celebration c(GetParam());
    EXPECT_FALSE(c.Shown());
    c.Pass(*c.s.player.ball);
    EXPECT_TRUE(c.Shown());
    // No step has run since the pass, so the handler itself must set the starting look; waiting
    // for the next update would show a frame of the old one.
    EXPECT_FLOAT_EQ(c.Alpha(), BasketFeedbacks::kOutlineDimAlpha);
    EXPECT_EQ(c.outline->transform().localScale(), c.restScale);
    EXPECT_TRUE(c.s.basket.feedbacks->_ballPassedParticle->isPlaying());
    EXPECT_TRUE(c.s.basket.feedbacks->_confettiParticle->isPlaying());

    c.s.Run(0.5f);  // brightest, risen, half grown
    EXPECT_NEAR(c.Alpha(), 0.9f, 0.02f);
    EXPECT_NEAR(c.Rise(), 0.05f, 1e-4f);
    // Even growth would give 1.075 at half time, midway from 1 to 1.15; the wide bounds leave room
    // for easing.
    EXPECT_GT(c.Growth(), 1.05f);
    EXPECT_LT(c.Growth(), 1.14f);
    c.s.Run(0.45f);  // fading back, still shown
    // An even fade from 0.9 at 0.5 s to 0.2 at 1 s would stand at 0.27 here.
    EXPECT_LT(c.Alpha(), 0.35f);
    EXPECT_TRUE(c.Shown());
    c.s.Run(0.06f);
    EXPECT_FALSE(c.Shown());
    // Hiding resets nothing: the colour and the pose keep their end values until the next pass.
    EXPECT_NEAR(c.Alpha(), 0.2f, 1e-4f);
    EXPECT_NEAR(c.Growth(), 1.15f, 1e-4f);
    EXPECT_NEAR(c.Rise(), 0.05f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, BasketOutline, ::testing::Values(1.0f, 0.2f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return info.param == 1.0f ? std::string("NormalSpeed")
                                                       : std::string("SlowMotion");
                         });

TEST(BasketOutline, EveryPassRestartsItAndLiftsItForGood) {
    Celebration c(1.0f);
    c.Pass(*c.s.player.ball);
    c.s.Run(1.1f);
    c.Pass(*c.s.bot.ball);
    // By 0.6 s the second rise is complete, as it takes no more than 0.5 s, so the restart cuts
    // only the fade and the three rises add up to 3 * 0.05 = 0.15.
    c.s.Run(0.6f);
    c.Pass(*c.s.player.ball);  // risen, still fading: back to the start, the rise kept
    EXPECT_TRUE(c.Shown());
    EXPECT_FLOAT_EQ(c.Alpha(), BasketFeedbacks::kOutlineDimAlpha);
    EXPECT_EQ(c.outline->transform().localScale(), c.restScale);
    c.s.Run(1.1f);
    EXPECT_EQ(c.s.passed.size(), 3u);
    EXPECT_NEAR(c.Rise(), 0.15f, 1e-4f);
    EXPECT_FALSE(c.Shown());
}

TEST(BasketFlyer, BothSidesGetTheSameBasketInTheirOwnStyle) {
    Celebration c(1.0f);
    c.Pass(*c.s.player.ball);
    c.Pass(*c.s.bot.ball);
    const std::vector<engine::TextLabel*> labels = c.s.FlyerLabels();
    ASSERT_EQ(labels.size(), 2u);  // the player's first
    const TextFlyer& flyer = *c.s.basket.textFlyer;
    for (size_t i = 0; i < 2; ++i) {
        const engine::TextLabel& label = *labels[i];
        const TextFlyer::OutlineFont& style =
            i == 0 ? flyer._positiveOutlineFont : flyer._negativeOutlineFont;
        SCOPED_TRACE(i == 0 ? "player" : "bot");
        EXPECT_EQ(label.text(), "+1 BASKET") << "what a basket gives: a basket, not coins";
        EXPECT_EQ(label.transform().parent()->position(), BasketScene::kRim);
        EXPECT_EQ(label.fontSize(), labels[0]->fontSize());
        // Alpha is left out because a new flyer starts transparent and fades in, whatever its
        // style.
        EXPECT_EQ(vec3(label.color().r, label.color().g, label.color().b),
                  vec3(style.color.r, style.color.g, style.color.b));
        EXPECT_EQ(label.outlineColor().ToVector4(), style.outlineColor.ToVector4());
        EXPECT_EQ(label.outlineWidth(), style.outlineWidth);
    }
    // Without this, two identical styles would let the loop pass even if the sides were mixed up.
    EXPECT_NE(flyer._positiveOutlineFont.color.ToVector4(), flyer._negativeOutlineFont.color.ToVector4());
}

}  // namespace
