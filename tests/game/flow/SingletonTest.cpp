/*
 * Pins down when a manager is looked up: the first Instance() call searches the scene and fills
 * the slot, later calls answer from it, and destroying the instance makes the next call search
 * again.
 */
#include <gtest/gtest.h>

#include "game/common/Singleton.h"
#include "support/SceneHarness.h"

namespace {

/// Registered by the first lookup, as the level manager is.
class LookedUpManager : public Singleton<LookedUpManager> {
public:
    // Overriding Awake with nothing keeps creation itself from registering the component, so the
    // first Instance() call has to find it.
    void Awake() override {}
};

TEST(SingletonTest, DuplicateIsReportedOnceByTheLookupThatFillsTheSlot) {
    testing_support::SceneHarness h;
    auto& first = h.scene().CreateObject("first").AddComponent<LookedUpManager>();
    h.scene().CreateObject("second").AddComponent<LookedUpManager>();
    EXPECT_EQ(LookedUpManager::Instance(), &first);
    EXPECT_EQ(LookedUpManager::Instance(), &first);
    EXPECT_EQ(h.log().Count("There is more than one manager of this type in this scene : LookedUpManager"),
              1u);
}

TEST(SingletonTest, DestroyedInstanceIsLookedUpAgain) {
    testing_support::SceneHarness h;
    auto& first = h.scene().CreateObject("first").AddComponent<LookedUpManager>();
    EXPECT_EQ(LookedUpManager::Instance(), &first);
    h.scene().DestroyImmediate(&first.gameObject());
    EXPECT_EQ(LookedUpManager::Instance(), nullptr);
    // The null result above must not stick: the next call finds the newly added component.
    auto& second = h.scene().CreateObject("second").AddComponent<LookedUpManager>();
    EXPECT_EQ(LookedUpManager::Instance(), &second);
}

}  // namespace
