/*
 * Checks the flyer that shows a won or lost amount, from its text and style to its flight and
 * reuse. SpawnMoneyFlyer is called directly, with no ball involved, and the label is then found
 * again in the scene by the name of its parent. The parent stands at the spawn point while the
 * label moves, grows and fades in beneath it, so the flight is measured in local terms. After
 * about a second of real time the flyer is put away, not destroyed, and the next amount takes it
 * up again.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scene/BasketTuning.h"
#include "game/ball/BasketFixture.h"
#include "game/ball/TextFlyer.h"

namespace {

using basket_test::BasketScene;
using glm::vec3;

struct AmountCase {
    const char* name;
    int count;
    // Picks the style only; the sign in the text comes from count.
    bool isPositive;
    const char* text;
};
void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << c.name;
}

class FlyerAmount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(FlyerAmount, ShowsTheSignedCountWithItsPostfixInTheChosenStyle) {
    const AmountCase& c = GetParam();
    BasketScene s;
    // Asked for after the scene is built, because the scene's basket brings the TextFlyer with it.
    TextFlyer& flyer = *TextFlyer::Instance();
    flyer.SpawnMoneyFlyer({1, 2, 0}, c.count, c.isPositive);
    const std::vector<engine::TextLabel*> labels = s.FlyerLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text(), c.text);
    const TextFlyer::OutlineFont& style =
        c.isPositive ? flyer._positiveOutlineFont : flyer._negativeOutlineFont;
    EXPECT_EQ(labels[0]->color().r, style.color.r);
    EXPECT_EQ(labels[0]->color().g, style.color.g);
    EXPECT_EQ(labels[0]->outlineColor().ToVector4(), style.outlineColor.ToVector4());
}

// The sign of the amount and the style are separate choices.
const AmountCase kAmounts[] = {
    {"ZeroIsAGain", 0, true, "+0 BASKET"},
    {"LossInTheGainStyle", -3, true, "-3 BASKET"},
    {"LossInTheLossStyle", -3, false, "-3 BASKET"},
    {"GainInTheLossStyle", 5, false, "+5 BASKET"},
};

INSTANTIATE_TEST_SUITE_P(Amounts, FlyerAmount, ::testing::ValuesIn(kAmounts),
                         [](const ::testing::TestParamInfo<AmountCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FlyerFlight, RisesGrowsAndFadesInOnRealTimeThenGoes) {
    BasketScene s(0.01f);
    s.scene().time().SetTimeScale(0.2f);  // aiming's slow motion must not hold it up
    TextFlyer::Instance()->SpawnMoneyFlyer({1, 2, 0}, 1, true);
    ASSERT_EQ(s.FlyerLabels().size(), 1u);
    // This reference outlives the runs below because the label is only hidden at the end; the
    // count is checked again before it is next read.
    engine::TextLabel& label = *s.FlyerLabels()[0];
    engine::Transform& node = label.transform();
    EXPECT_EQ(node.parent()->position(), vec3(1, 2, 0));
    EXPECT_EQ(node.parent()->rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(node.localScale(), vec3(TextFlyer::kStartScale));
    // Taken from the label itself, so that the rise is measured from wherever the label sits under
    // its parent.
    const vec3 start = node.localPosition();
    EXPECT_EQ(label.alpha(), 0.0f);

    s.Run(0.5f);
    EXPECT_NEAR(label.alpha(), 0.75f, 0.02f);  // eased out: three quarters in at half time
    // Now at 0.98 s, just short of the end. With the same easing, alpha is 1 - 0.02 * 0.02 =
    // 0.9996, and the flyer must still be up.
    s.Run(0.48f);
    ASSERT_EQ(s.FlyerLabels().size(), 1u);
    EXPECT_NEAR(node.localScale().x, TextFlyer::kEndScale, 0.01f);
    EXPECT_NEAR(node.localPosition().y - start.y, baskettuning::kFlyerRise.y, 0.02f);
    EXPECT_NEAR(label.alpha(), 1.0f, 0.01f);
    s.Run(0.03f);
    // FlyerLabels sees active objects only, so empty means put away, which a destroyed flyer would
    // satisfy too; the next test tells the two apart.
    EXPECT_TRUE(s.FlyerLabels().empty());
    EXPECT_EQ(s.scene().Find("Money Flyer"), nullptr);
}

// A flyer put away after its flight flies the next amount, set back to where and how a new copy starts, on
// the same flight; an amount while every flyer is in the air gets a new copy.
TEST(FlyerFlight, ANewAmountFliesAFlyerPutAwayAsANewCopyWouldStart) {
    // The clock runs like this: the first flyer starts at 0 s, the second at 0.5 s, and at 1.1 s
    // the first is done while the second is at 0.6 s of its flight. The third amount comes then,
    // and at 1.6 s it is halfway.
    BasketScene s(0.01f);
    TextFlyer& flyer = *TextFlyer::Instance();
    flyer.SpawnMoneyFlyer({1, 2, 0}, 1, true);
    engine::TextLabel& first = *s.FlyerLabels()[0];
    const vec3 start = first.transform().localPosition();
    s.Run(0.5f);
    // Kept as the yardstick for the reused flyer's flight at the same age.
    const float halfwayAlpha = first.alpha();
    const vec3 halfway = first.transform().localPosition();
    flyer.SpawnMoneyFlyer({3, 2, 0}, 2, true);  // the first still flies
    ASSERT_EQ(s.FlyerLabels().size(), 2u);
    s.Run(0.6f);
    ASSERT_EQ(s.FlyerLabels().size(), 1u) << "the first is put away";

    // Place, text and style all differ from the first flight, so anything left over from it would
    // show.
    flyer.SpawnMoneyFlyer({5, 1, 0}, -4, false);
    ASSERT_EQ(s.FlyerLabels().size(), 2u);
    engine::TextLabel& again = *s.FlyerLabels()[0];
    EXPECT_EQ(&again, &first) << "the one put away flies again";
    EXPECT_EQ(again.text(), "-4 BASKET");
    EXPECT_EQ(again.transform().parent()->position(), vec3(5, 1, 0));
    // The first flight ended higher, larger and opaque, so these three hold only if position,
    // scale and alpha are all set back.
    EXPECT_EQ(again.transform().localPosition(), start);
    EXPECT_EQ(again.transform().localScale(), vec3(TextFlyer::kStartScale));
    EXPECT_EQ(again.alpha(), 0.0f);
    EXPECT_EQ(again.color().r, flyer._negativeOutlineFont.color.r);
    s.Run(0.5f);
    // Half a second into its second flight the label must match its first one at that age. The
    // heights compare although the spawn points differ, because both are local to the parent.
    EXPECT_NEAR(again.alpha(), halfwayAlpha, 1e-3f);
    EXPECT_NEAR(again.transform().localPosition().y, halfway.y, 1e-3f);
    size_t copies = 0;
    // Passing true takes in inactive objects as well; the second flyer has been put away by now
    // and would be missed without it.
    for (const engine::TextLabel* label : s.scene().FindObjectsOfType<engine::TextLabel>(true))
        copies +=
            label->transform().parent() && label->transform().parent()->gameObject().name() == "Money Flyer";
    EXPECT_EQ(copies, 2u) << "no third copy";
}

}  // namespace
