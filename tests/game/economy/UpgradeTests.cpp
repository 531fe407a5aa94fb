/*
 * Follows upgrades from the single provider, which turns a level into a value, up to the manager,
 * which prices slots, raises them and announces it. The manager tests share a fixture of three
 * slots whose handlers record the level at each application, next to a list of the events in the
 * order they were raised.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy/AbstractUpgradeHandler.h"
#include "game/economy/PlayerUpgradeManager.h"
#include "game/economy/UpgradeProvider.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Levels start at 1, so four raises split the range into steps of 0.25 and level 5 reaches the
// top. Beyond it the provider's level still counts up while the value stays; stopping at the top
// is the manager's part.
TEST(UpgradeProvider, ValuesRunFromMinToMaxThenStay) {
    UpgradeProvider provider;
    provider._valueRange = {1.0f, 2.0f};
    provider._maxUpgradeLevel = 4;
    const std::vector<float> expected = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.0f, 2.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(provider.GetLevel(), static_cast<int>(i) + 1);
        EXPECT_FLOAT_EQ(provider.GetValue(), expected[i]) << "level " << provider.GetLevel();
        provider.Upgrade();
    }
    provider.Reset();
    EXPECT_EQ(provider.GetLevel(), 1);
    EXPECT_FLOAT_EQ(provider.GetValue(), 1.0f);
}

TEST(UpgradeProvider, WithoutRaisesToTheTopTheValueIsTheTop) {
    UpgradeProvider provider;
    provider._valueRange = {0.0f, 1.0f};
    // With no raises the share of the way is zero over zero, which would give NaN unless this case
    // is handled apart.
    provider._maxUpgradeLevel = 0;
    EXPECT_FLOAT_EQ(provider.GetValue(), 1.0f) << "not NaN";
}

/// An upgrade that counts what it was asked to apply.
class CountingUpgrade : public AbstractUpgradeHandler {
public:
    std::vector<int> applied;

protected:
    // Records the level as the provider reports it at this moment, so the list shows whether the
    // raise came before the application.
    void ApplyUpgrade() override { applied.push_back(_upgradeProvider->GetLevel()); }
};

class PlayerUpgradeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.scene().Instantiate([this](Scene& s) -> GameObject& {
            GameObject& root = s.CreateObject("Upgrades");
            manager = &root.AddComponent<PlayerUpgradeManager>();
            for (int i = 0; i < 3; ++i) {
                GameObject& slot = s.CreateObject("Slot " + std::to_string(i), &root.transform());
                auto& provider = slot.AddComponent<UpgradeProvider>();
                // Four raises make level 5 the top, which the price and top tests count on.
                provider._maxUpgradeLevel = 4;
                auto& upgrade = slot.AddComponent<CountingUpgrade>();
                upgrade._upgradeProvider = &provider;
                // Raw pointers only: the objects belong to the scene in the harness, which lives
                // as long as the fixture.
                upgrades.push_back(&upgrade);
                manager->_upgradeHandlers.push_back(&upgrade);
            }
            return root;
        });
        // The general event is subscribed first, yet the tests expect it last, so the recorded
        // order comes from the manager and not from the order of subscribing.
        manager->UpgradedEvent.Subscribe([this] { events.push_back("upgraded"); });
        manager->Slot0UpgradeEvent.Subscribe([this] { events.push_back("slot 0"); });
        manager->Slot1UpgradeEvent.Subscribe([this] { events.push_back("slot 1"); });
    }

    testing_support::SceneHarness h;
    PlayerUpgradeManager* manager = nullptr;
    std::vector<CountingUpgrade*> upgrades;
    std::vector<std::string> events;
};

TEST_F(PlayerUpgradeManagerTest, PricesRiseByTheDeltaPerLevel) {
    EXPECT_EQ(manager->GetPrice(0), 20);
    manager->Upgrade(0);
    EXPECT_EQ(manager->GetLevel(0), 2);
    EXPECT_EQ(manager->GetPrice(0), 30);
    for (int i = 0; i < 3; ++i) manager->Upgrade(0);
    EXPECT_EQ(manager->GetLevel(0), 5);
    // The base of 20 plus four deltas of 10, one for each level above the first.
    EXPECT_EQ(manager->GetPrice(0), 60);
    EXPECT_EQ(manager->GetPrice(1), 20) << "each slot has its own level";
    EXPECT_EQ(upgrades[0]->applied, (std::vector<int>{2, 3, 4, 5}))
        << "every raise is applied at its new level";
}

TEST_F(PlayerUpgradeManagerTest, ASlotAtItsTopIsNotRaisedAgain) {
    for (int level = 1; level < 5; ++level) {
        EXPECT_FALSE(manager->IsAtTop(0)) << "level " << level << " is below the top of four raises";
        manager->Upgrade(0);
    }
    EXPECT_TRUE(manager->IsAtTop(0)) << "level 5 gives the range's top";
    events.clear();
    manager->Upgrade(0);
    EXPECT_EQ(manager->GetLevel(0), 5);
    EXPECT_TRUE(events.empty()) << "a raise that changes nothing is no raise";
    // Four applications, not five: the refused raise must not reach the handler either.
    EXPECT_EQ(upgrades[0]->applied.size(), 4u);
    EXPECT_FALSE(manager->IsAtTop(1));
    EXPECT_TRUE(manager->IsAtTop(7)) << "a missing slot sells nothing";
}

TEST_F(PlayerUpgradeManagerTest, SlotEventsComeBeforeTheGeneralOneAndOnlyForSlotsZeroAndOne) {
    manager->Upgrade(0);
    EXPECT_EQ(events, (std::vector<std::string>{"slot 0", "upgraded"}));
    events.clear();
    manager->Upgrade(1);
    EXPECT_EQ(events, (std::vector<std::string>{"slot 1", "upgraded"}));
    events.clear();
    // The third slot has a handler but no event of its own, so only the general one is heard.
    manager->Upgrade(2);
    EXPECT_EQ(events, std::vector<std::string>{"upgraded"});
}

TEST_F(PlayerUpgradeManagerTest, SlotsOutsideTheListAreSkipped) {
    // One past the end, a negative index and one far outside.
    for (int slot : {3, -1, 1000}) {
        // Real levels start at 1, so 0 cannot be mistaken for one.
        EXPECT_EQ(manager->GetLevel(slot), 0) << slot;
        EXPECT_EQ(manager->GetPrice(slot), std::numeric_limits<int>::max()) << "no balance buys it: " << slot;
        manager->Upgrade(slot);
    }
    EXPECT_TRUE(events.empty());
    for (const CountingUpgrade* upgrade : upgrades) EXPECT_TRUE(upgrade->applied.empty());
    // GetLevel, GetPrice and Upgrade each log once for the slot, which makes three.
    EXPECT_EQ(h.log().Count("no upgrade in slot 3"), 3u) << "each use names the slot";
}

TEST_F(PlayerUpgradeManagerTest, PricesStayInRange) {
    manager->_deltaPricePerLevel = std::numeric_limits<int>::max();
    // Three raises bring slot 2 to level 4, so its price is 20 plus three times the largest int
    // and has to saturate.
    for (int i = 0; i < 3; ++i) manager->Upgrade(2);
    EXPECT_EQ(manager->GetPrice(2), std::numeric_limits<int>::max());
    manager->_priceBase = -50;
    manager->_deltaPricePerLevel = 10;
    // Slot 0 is still at level 1, where no delta is added, so the base of -50 alone is raised to
    // 0.
    EXPECT_EQ(manager->GetPrice(0), 0) << "never a negative price";
}

}  // namespace
