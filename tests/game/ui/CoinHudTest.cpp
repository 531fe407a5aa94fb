/*
 * Checks the moving parts of the score HUD on a stepped scene: number tweens, the counters with
 * their group, and coins that spray out and fly to a counter. Hud and CoinSpray build small
 * canvases and wire the component fields by hand; a test then makes its call, steps the harness
 * and reads text, scale, position or active state. Some coin tests also record the order of the
 * callbacks in a list, because that order depends on how many coins play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLabel.h"
#include "game/ui/CustomTweenExtensions.h"
#include "game/ui/ScoreGroupUIController.h"
#include "game/ui/ScoreUIController.h"
#include "game/ui/UiCoinAnimation.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Scene;

TEST(CustomTweenExtensions, NumberTweenCountsLinearlyFromItsFixedStart) {
    testing_support::SceneHarness h(0.1f);
    std::vector<int> values;
    CustomTweenExtensions::DONumberAnimate(h.scene(), 100, 110, 1.0f, [&](int v) { values.push_back(v); });
    // Half a step more than the tween's 1 s, so rounding in the summed steps can't leave the last
    // value unreported.
    h.Run(1.05f);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 110);
    // Ten counts over ten steps is one per step, so the first report may be 100 or 101 but no
    // further on.
    EXPECT_LE(values.front(), 101);
    // The expected step is 1; allowing 2 leaves room for rounding to whole numbers, while an eased
    // curve with a fast middle would exceed it.
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_LE(values[i] - values[i - 1], 2) << "linear: even steps";
    const auto halfway = std::find(values.begin(), values.end(), 105);
    EXPECT_NE(halfway, values.end());
}

TEST(CustomTweenExtensions, NumberTextTweenWritesPlainDecimalsAndStopsWithItsLabel) {
    testing_support::SceneHarness h(0.1f);
    GameObject& object = h.scene().CreateObject("Label");
    auto& label = object.AddComponent<engine::UiLabel>();
    CustomTweenExtensions::DONumberTextAnimate(label, 0, 1250, 0.5f);
    h.Run(0.6f);
    EXPECT_EQ(label.text(), "1250");
    // The handle is kept so that the tween can still be asked about after its label is gone. At 1
    // s it is far from finished when the object is destroyed, so becoming inactive can only come
    // from the link.
    const engine::TweenHandle count = CustomTweenExtensions::DONumberTextAnimate(label, 1250, 0, 1.0f);
    h.Step();
    h.scene().Destroy(&object);
    h.Step();
    EXPECT_FALSE(count.IsActive()) << "linked to the label's object";
}

/// Two counters of the HUD under a canvas: coins, then gems.
struct Hud {
    explicit Hud(Scene& s) {
        s.Instantiate([this](Scene& scene) -> GameObject& {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            group = &canvas.AddComponent<ScoreGroupUIController>();
            auto counter = [&](ScoreType type) -> ScoreUIController& {
                GameObject& root = scene.CreateObject("Counter", &canvas.transform());
                auto& c = root.AddComponent<ScoreUIController>();
                c.type = type;
                c._imageTransform = &scene.CreateObject("Icon", &root.transform()).transform();
                c._scoreText = &scene.CreateObject("Text", &root.transform()).AddComponent<engine::UiLabel>();
                return c;
            };
            coins = &counter(ScoreType::Coin);
            gems = &counter(ScoreType::Gem);
            return canvas;
        });
        // Called once both counters exist and have their type, since the group's lookups by kind
        // work on the list gathered here.
        group->CollectScoreUIs();
    }
    ScoreGroupUIController* group = nullptr;
    ScoreUIController* coins = nullptr;
    ScoreUIController* gems = nullptr;
};

TEST(ScoreGroupUIController, FindsCountersByKindAndIgnoresMissingKinds) {
    testing_support::SceneHarness h;
    Hud hud(h.scene());
    ASSERT_EQ(hud.group->_scoreUIControllers.size(), 2u);
    hud.group->SetScoreText(ScoreType::Gem, "7");
    EXPECT_EQ(hud.gems->_scoreText->text(), "7");
    EXPECT_EQ(hud.coins->_scoreText->text(), "");
    EXPECT_EQ(hud.group->GetScoreTransform(ScoreType::Coin), hud.coins->ImageTransform());
    // A kind without a counter yields a null transform, so callers have to check before flying
    // anything to it.
    EXPECT_EQ(hud.group->GetScoreTransform(ScoreType::Heart), nullptr);
    hud.group->SetScoreText(ScoreType::Wood, "1");  // no such counter: nothing happens
}

TEST(ScoreUIController, EveryTextPulsesTheNumberOnGameTimeAndARunningPulseStartsOver) {
    testing_support::SceneHarness h(0.02f);
    Hud hud(h.scene());
    // The pulse scales the text's own transform, not the counter root or the icon.
    engine::Transform& text = hud.coins->_scoreText->transform();
    auto scale = [&] { return text.localScale().x; };
    hud.coins->SetText("10");
    EXPECT_EQ(hud.coins->_scoreText->text(), "10");
    h.Run(0.2f);
    EXPECT_NEAR(scale(), 1.25f, 0.01f) << "at the top after 0.2 s";
    h.Run(0.2f);
    EXPECT_NEAR(scale(), 1.0f, 0.01f) << "back after 0.4 s";

    hud.coins->SetText("11");
    h.Run(0.1f);
    // Taken 0.1 s into the 0.2 s rise, so the number is clearly enlarged but not yet at the top.
    const float partway = scale();
    EXPECT_GT(partway, 1.1f);
    // Without the reset to the initial scale, the new pulse would grow from the enlarged size, and
    // repeated updates would leave the number too big.
    hud.coins->SetText("12");  // starts over from the initial scale
    h.Step();
    EXPECT_LT(scale(), partway);
    h.Run(0.4f);
    EXPECT_NEAR(scale(), 1.0f, 0.01f);

    h.scene().time().SetTimeScale(0.5f);
    hud.coins->SetText("13");
    // At half speed this is 0.1 s of game time, half of the rise. A pulse on real time would
    // already be at its top of 1.25.
    h.Run(0.2f);
    EXPECT_LT(scale(), 1.2f) << "game time: slowed by the time scale";
}

/// A spray centre, a destination in a corner and a set of coin images, under a canvas.
struct CoinSpray {
    CoinSpray(Scene& s, int coins) {
        s.screen() = {540, 960};
        s.Instantiate([&](Scene& scene) -> GameObject& {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            GameObject& centre = scene.CreateObject("Centre", &canvas.transform());
            anim = &centre.AddComponent<UiCoinAnimation>();
            anim->_coinPosition =
                &scene.CreateObject("Spray", &centre.transform()).AddComponent<RectTransform>();
            anim->_coinPosition->SetAnchoredPosition({0.0f, 100.0f});
            GameObject& target = scene.CreateObject("Counter", &canvas.transform());
            auto& rect = target.AddComponent<RectTransform>();
            // Anchored to the canvas's top right corner and 100 units in from both edges, well
            // away from the spray, so a coin can't be near the counter by chance.
            rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
            rect.SetAnchoredPosition({-100.0f, -100.0f});
            anim->_flightDestination = &rect;
            for (int i = 0; i < coins; ++i) {
                GameObject& coin = scene.CreateObject("Coin", &centre.transform());
                anim->_coins.push_back(&coin.AddComponent<RectTransform>());
                // Coins start hidden, so Active counts just those that PlayAnim switched on.
                coin.SetActive(false);
            }
            return canvas;
        });
        // One frame lets the canvas place its rects before a test reads world positions or starts
        // a flight.
        s.Tick(0.02f);  // laid out
    }
    int Active() const {
        int n = 0;
        for (const RectTransform* coin : anim->_coins) n += coin->gameObject().activeSelf();
        return n;
    }
    UiCoinAnimation* anim = nullptr;
};

struct HalfCase {
    int coins;
    int sprayed;
};
// GoogleTest finds PrintTo through the argument's namespace, so it must stay beside the type;
// failures then show readable text instead of raw bytes.
void PrintTo(const HalfCase& c, std::ostream* os) {
    *os << c.coins << " coins, " << c.sprayed << " sprayed";
}

class HalfSpray : public ::testing::TestWithParam<HalfCase> {};

TEST_P(HalfSpray, WithoutTheMultiplierHalfTheCoinsFlyRoundedDown) {
    testing_support::SceneHarness h;
    CoinSpray spray(h.scene(), GetParam().coins);
    spray.anim->PlayAnim(false, nullptr, nullptr);
    // Checked without a step: the coins are shown within the PlayAnim call itself.
    EXPECT_EQ(spray.Active(), GetParam().sprayed);
    for (int i = 0; i < GetParam().sprayed; ++i)
        EXPECT_TRUE(spray.anim->_coins[static_cast<size_t>(i)]->gameObject().activeSelf())
            << "the first indices";
}

// The odd count shows the rounding: 11 / 2 gives 5, not 6. Two coins is the smallest set that
// still sprays one.
INSTANTIATE_TEST_SUITE_P(UiCoinAnimation, HalfSpray,
                         ::testing::Values(HalfCase{10, 5}, HalfCase{11, 5}, HalfCase{2, 1}),
                         [](const ::testing::TestParamInfo<HalfCase>& info) {
                             // Gives names such as 11CoinsSpray5. GoogleTest accepts only letters,
                             // digits and underscores here, and the names must differ from each
                             // other.
                             return std::to_string(info.param.coins) + "CoinsSpray" +
                                    std::to_string(info.param.sprayed);
                         });

TEST(UiCoinAnimation, CoinsSprayAndLandOnTheCounterOnRealTimeCallingBackByIndex) {
    testing_support::SceneHarness h(0.02f);
    // A fixed seed makes the random part of the spray the same on every run.
    engine::Random::Seed(7);
    CoinSpray spray(h.scene(), 8);
    h.scene().time().SetTimeScale(0.1f);  // slow motion must not slow the coins
    std::vector<std::string> calls;
    glm::vec3 coinZeroAtCredit{0.0f}, lastCoinAtClose{0.0f};
    const double start = h.scene().time().unscaledTimeAsDouble();
    double firstAt = 0.0, lastAt = 0.0;
    spray.anim->PlayAnim(
        true,
        [&] {
            calls.push_back("first");
            firstAt = h.scene().time().unscaledTimeAsDouble() - start;
            // Read inside the callback because the coins go back to anchored position zero when
            // they are done, so after the run the landing spot is lost.
            coinZeroAtCredit = spray.anim->_coins[0]->transform().position();
        },
        [&] {
            calls.push_back("last");
            lastAt = h.scene().time().unscaledTimeAsDouble() - start;
            lastCoinAtClose = spray.anim->_coins[7]->transform().position();
        });
    EXPECT_EQ(spray.Active(), 8);
    h.Run(0.5f);
    float spread = 0.0f;
    // The coins and the spray rect share a parent, so the rect's anchored position (0, 100) can be
    // subtracted directly.
    for (const RectTransform* coin : spray.anim->_coins)
        spread = std::max(spread, glm::length(coin->anchoredPosition() - glm::vec2(0.0f, 100.0f)));
    EXPECT_LE(spread, 200.0f + 100.0f) << "spraying out around the centre, within the range";
    EXPECT_TRUE(calls.empty());
    h.Run(2.5f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_GE(firstAt, 1.0 + 0.5 - 0.03) << "spray 1 s, then at least half the flight";
    // With 8 coins the last index is 7, so its extra delay is at most 0.35 s and the bound is 2.4
    // s. The two runs cover 3 s, enough for both callbacks.
    EXPECT_LE(lastAt, 1.0 + 0.05 * 7 + 1.0 + 0.05);
    const glm::vec3 counter = spray.anim->_flightDestination->transform().position();
    EXPECT_LT(glm::distance(coinZeroAtCredit, counter), 1.0f)
        << "coin 0 is on the counter when the credit comes";
    EXPECT_LT(glm::distance(lastCoinAtClose, counter), 1.0f);
    EXPECT_EQ(spray.Active(), 0) << "every coin ends hidden";
    for (const RectTransform* coin : spray.anim->_coins) EXPECT_EQ(coin->anchoredPosition(), glm::vec2(0.0f));
}

// A single coin is both index 0 and the last one, so both callbacks belong to the same landing,
// and closing comes before the credit. Code passing both must not rely on first running first.
TEST(UiCoinAnimation, OneCoinCallsLastThenFirst) {
    testing_support::SceneHarness h;
    CoinSpray spray(h.scene(), 1);
    std::vector<std::string> calls;
    spray.anim->PlayAnim(
        true, [&] { calls.push_back("first"); }, [&] { calls.push_back("last"); });
    h.Run(2.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "first"}));
}

TEST(UiCoinAnimation, WithNoCoinToPlayBothCallbacksRunAtOnceFirstThenLast) {
    testing_support::SceneHarness h;
    // Two ways to have nothing to play: no coins at all, and one coin halved to zero. Callers
    // still get both callbacks, so a credit or a panel waiting on them isn't stuck.
    for (const auto& [coins, multiplied] : {std::pair{0, true}, std::pair{1, false}}) {
        CoinSpray spray(h.scene(), coins);
        std::vector<std::string> calls;
        spray.anim->PlayAnim(
            multiplied, [&] { calls.push_back("first"); }, [&] { calls.push_back("last"); });
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"})) << coins << " coins";
        EXPECT_EQ(spray.Active(), 0);
    }
}

}  // namespace
