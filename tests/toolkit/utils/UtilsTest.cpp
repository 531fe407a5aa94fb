/*
 * Checks small helpers for number ranges, lists and object trees, mainly at their edges: reversed
 * or zero-width ranges, fractions outside 0..1, lists of no or one element, and inactive objects.
 * The range and list tests work on plain values, while the tag search needs a scene harness to
 * build its tree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/SceneHarness.h"
#include "toolkit/utils/FloatRange.h"
#include "toolkit/utils/ListUtility.h"
#include "toolkit/utils/TransformExtension.h"

namespace {

TEST(FloatRangeTest, KeepsOrderAndClampsInterpolation) {
    // A maximum below the minimum is raised to it; the two are not swapped.
    const FloatRange raised(3, 1);
    EXPECT_EQ(raised.min, 3);
    EXPECT_EQ(raised.max, 3);
    const FloatRange l = FloatRange::Lerp({0, 1}, {10, 20}, 2.0f);
    EXPECT_EQ(l.min, 10);
    EXPECT_EQ(l.max, 20);

    const FloatRange r(2, 6);
    struct Case {
        float input, lerp, inverse;
    };
    // For the range 2..6, 5 gives (5 - 2) / 4 = 0.75, and inputs outside the range stop at 0 or 1.
    for (const Case& c : {Case{-1, 2, 0}, Case{0.25f, 3, 0}, Case{9, 6, 1}, Case{5, 6, 0.75f}})
        EXPECT_FLOAT_EQ(r.InverseLerp(c.input), c.inverse) << c.input;
    EXPECT_FLOAT_EQ(r.Lerp(-1), 2);
    EXPECT_FLOAT_EQ(r.Lerp(0.25f), 3);
    // A zero-width range would divide by zero, so the answer is fixed at 0.
    EXPECT_EQ(FloatRange(2, 2).InverseLerp(5), 0);
    EXPECT_TRUE(r.IsInRange(2) && r.IsInRange(6) && !r.IsInRange(6.01f));
    EXPECT_EQ(r.Clamp(1), 2);
    EXPECT_EQ(r.Clamp(7), 6);
}

TEST(ListUtilityTest, IterateBoundsAndShuffleOfTinyLists) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> seen;
    // The end index is exclusive: 2 to 5 visits 2, 3 and 4.
    ListUtility::Iterate(list, 2, 5, [&](int v, int) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
    seen.clear();
    ListUtility::Iterate(list, [&](int v, int i) { seen.push_back(v * 10 + i); });
    EXPECT_EQ(seen.size(), 8u);
    // Value 3 at index 3 gives 3 * 10 + 3, which shows that both arguments arrive.
    EXPECT_EQ(seen[3], 33);

    std::vector<int> empty, one{9};
    ListUtility::Shuffle(empty);
    ListUtility::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
    ListUtility::Shuffle(list);
    // The shuffled order is not predictable, so sorting checks that no element was lost or
    // duplicated.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(TransformExtensionTest, ChildrenByTagIncludeSelfDepthFirst) {
    testing_support::SceneHarness h;
    auto& root = h.scene().CreateObject("root");
    root.SetTag("Ball");
    auto& a = h.scene().CreateObject("a", &root.transform());
    auto& hidden = h.scene().CreateObject("hidden", &root.transform());
    hidden.SetTag("Ball");
    hidden.SetActive(false);
    auto& deep = h.scene().CreateObject("deep", &a.transform());
    deep.SetTag("Ball");
    auto names = [](const std::vector<engine::GameObject*>& objects) {
        std::vector<std::string> n;
        for (auto* o : objects) n.push_back(o->name());
        return n;
    };
    // The untagged "a" is left out but its children are still searched, so "deep" comes before its
    // parent's sibling "hidden". The flag decides whether inactive objects count.
    EXPECT_EQ(names(TransformExtension::GetChildrenByTag(root, "Ball", false)),
              (std::vector<std::string>{"root", "deep"}));
    EXPECT_EQ(names(TransformExtension::GetChildrenByTag(root, "Ball", true)),
              (std::vector<std::string>{"root", "deep", "hidden"}));
}

}  // namespace
