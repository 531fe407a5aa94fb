#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "app/autoplay/Autopilot.h"
#include "app/scene/ThrowTuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"
#include "game/ball/BallController.h"
#include "game/economy/PlayerCoinManager.h"
#include "game/economy/PlayerUpgradeManager.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"

namespace {

using testing_support::GameSceneTest;

/// Passes a driver's input on and notes where each press of play lands.
class PressWatch final : public engine::InputSource {
public:
    explicit PressWatch(engine::InputSource& driver) : driver_(driver) {}
    void Pump(engine::InputState& state, double unscaledTime) override {
        driver_.Pump(state, unscaledTime);
        if (state.pointerWentDown() && GameManager::Instance()->IsGameStarted())
            presses.push_back(state.pointerPosition());
    }
    std::vector<glm::vec2> presses;

private:
    engine::InputSource& driver_;
};

struct Spot {
    const char* name;
    const char* button;  // the character stands where this button covers it on screen
};
void PrintTo(const Spot& spot, std::ostream* os) {
    *os << spot.name;
}

class AutopilotAim : public GameSceneTest, public testing::WithParamInterface<Spot> {};

// A character knocked up next to a button must not make the autopilot press it while it aims: its
// presses and releases stay off the interface, and the haptics setting and the level stay as they are.
TEST_P(AutopilotAim, PressesClearOfTheInterfaceWhereverTheCharacterStands) {
    Build();
    refs = lastRefs;
    UIController& ui = *UIController::Instance();
    int restarts = 0;
    GameManager::Instance()->LevelRestartEvent.Subscribe([&](int) { ++restarts; });
    Autopilot pilot(h.scene(), refs, 5);
    PressWatch watch(pilot);
    h.scene().SetInputSource(&watch);

    engine::GameObject* button =
        std::string(GetParam().button) == "Restart" ? ui._levelRestartBtn : &ui._hapticBtn->gameObject();
    for (int frame = 0; frame < 60 * 30 && watch.presses.size() < 4; ++frame) {
        h.Step();
        if (!GameManager::Instance()->IsGameStarted()) continue;
        // Keep the character on the play plane right under the button's middle.
        const glm::vec2 centre = button->GetComponent<engine::RectTransform>()->screenRect().center;
        const engine::Ray ray = engine::Camera::Main(h.scene())->ScreenPointToRay({centre, 0.0f});
        refs.player->transform().SetPosition(ray.GetPoint(-ray.origin.z / ray.direction.z));
    }
    h.scene().SetInputSource(nullptr);
    ASSERT_GE(watch.presses.size(), 3u) << "the autopilot kept throwing";
    auto& uiSystem = h.scene().System<engine::UiSystem>();
    for (const glm::vec2& press : watch.presses) {
        SCOPED_TRACE(testing::Message() << press.x << ", " << press.y);
        EXPECT_EQ(uiSystem.HitTest(press), nullptr);
    }
    EXPECT_TRUE(ui._hapticBtn->isOn());
    EXPECT_EQ(store->GetInt("IsVibrationOn", -1), 1);
    EXPECT_EQ(restarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AutopilotAim,
                         testing::Values(Spot{"UnderTheHapticsSwitch", "Haptics"},
                                         Spot{"UnderTheRestartButton", "Restart"}),
                         [](const testing::TestParamInfo<Spot>& info) {
                             return std::string(info.param.name);
                         });

// The press fetches the ball: a ball lying across the wall from the character is thrown from where
// it lay, back at the wall, never on toward the side wall behind it (a level could go on for ever so).
class AutopilotFetch : public GameSceneTest {};

TEST_F(AutopilotFetch, ThrowsABallLyingAcrossTheWallBackAtTheWall) {
    Build();
    refs = lastRefs;
    TapScreen();  // the menu goes; play starts
    ASSERT_TRUE(GameManager::Instance()->IsGameStarted());
    BallController& ball = *refs.player->_ballController;
    std::vector<std::pair<float, float>> throws;  // where from, and which way along x
    ball.ThrownEvent.Subscribe(
        [&](glm::vec3 velocity) { throws.emplace_back(ball.transform().position().x, velocity.x); });
    Autopilot pilot(h.scene(), refs, 7);
    h.scene().SetInputSource(&pilot);
    // Every throw's ball is laid on the ground at the far side from its thrower as it lands.
    float layAt = 4.5f;
    for (int frame = 0; frame < 60 * 40 && throws.size() < 6; ++frame) {
        const size_t before = throws.size();
        h.Step();
        if (throws.size() == before) continue;
        h.Run(0.1f);
        ball.Body()->transform().SetPosition({layAt, throwtuning::kBallRadius, 0.0f});
        ball.Body()->SetVelocity(glm::vec3(0.0f));
        layAt = -layAt;
    }
    h.scene().SetInputSource(nullptr);
    ASSERT_GE(throws.size(), 6u) << "the autopilot kept throwing";
    // The first throw is from the character's spot; the rest from where the ball was laid.
    for (size_t i = 1; i < throws.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "throw " << i << " from x " << throws[i].first);
        EXPECT_GT(std::abs(throws[i].first), 4.0f) << "thrown from where the ball lay";
        EXPECT_LT(throws[i].first * throws[i].second, 0.0f) << "toward the wall in the middle";
    }
}

struct Shopping {
    const char* name;
    SpendPolicy spend;
    int balance;
};
void PrintTo(const Shopping& shopping, std::ostream* os) {
    *os << shopping.name;
}

class AutopilotSpending : public GameSceneTest, public testing::WithParamInterface<Shopping> {};

// What each policy buys on the first menu visit, through the buttons, before it starts the level.
TEST_P(AutopilotSpending, BuysOnTheMenuAsItsPolicySays) {
    const Shopping& shopping = GetParam();
    ASSERT_TRUE(store->SetString(kWalletStoreKey, "_totalCoins!" + std::to_string(shopping.balance) + ";"));
    Build();
    refs = lastRefs;
    int purchases = 0;
    PlayerCoinManager::Instance()->CoinRemovedEvent.Subscribe([&](int) { ++purchases; });
    Autopilot pilot(h.scene(), refs, 3, shopping.spend);
    h.scene().SetInputSource(&pilot);
    for (int frame = 0; frame < 60 * 60 && !GameManager::Instance()->IsGameStarted(); ++frame) h.Step();
    h.scene().SetInputSource(nullptr);
    ASSERT_TRUE(GameManager::Instance()->IsGameStarted()) << "shopping ends with the level started";

    const PlayerUpgradeManager& upgrades = *PlayerUpgradeManager::Instance();
    const int left = PlayerCoinManager::Instance()->TotalCoins();
    int cheapestForSale = std::numeric_limits<int>::max(), levels = 0;
    for (int slot = 0; slot < upgrades.SlotCount(); ++slot) {
        levels += upgrades.GetLevel(slot) - 1;
        if (!upgrades.IsAtTop(slot)) cheapestForSale = std::min(cheapestForSale, upgrades.GetPrice(slot));
    }
    EXPECT_EQ(levels, purchases) << "each purchase is one raise";
    switch (shopping.spend) {
        case SpendPolicy::None:
            EXPECT_EQ(purchases, 0);
            EXPECT_EQ(left, shopping.balance);
            break;
        case SpendPolicy::Some:
            EXPECT_LE(purchases, 1) << "one at most a visit";
            break;
        case SpendPolicy::All:
            EXPECT_GT(purchases, 1);
            EXPECT_LT(left, cheapestForSale) << "it stopped only when nothing left for sale was affordable";
            for (int slot = 0; slot + 1 < upgrades.SlotCount(); ++slot)
                EXPECT_LE(std::abs(upgrades.GetLevel(slot) - upgrades.GetLevel(slot + 1)), 1)
                    << "the cheapest raise first spreads the coins over the upgrades";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Policies, AutopilotSpending,
                         testing::Values(Shopping{"None", SpendPolicy::None, 500},
                                         Shopping{"Some", SpendPolicy::Some, 500},
                                         Shopping{"AllWithEnoughForSomeRaises", SpendPolicy::All, 170},
                                         Shopping{"AllWithMoreThanEveryTop", SpendPolicy::All, 5000}),
                         [](const testing::TestParamInfo<Shopping>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
