/*
 * Runs the built game scene to see arrow upgrades change how hard a ball is thrown. Level starts
 * raise the bot's upgrade at random and a level's end drops it, while the player's is bought with
 * coins. The bot tests compare the upgrade's value with what reached its joystick and ball; the
 * player test plays a real drag and measures the ball's speed. The store has to be seeded before
 * the scene is built, and a throw needs the level started first.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/EconomyTuning.h"
#include "e2e/EconomySceneFixture.h"
#include "engine/render/Camera.h"
#include "game/bot/BotArrowSizeUpgradeHandler.h"
#include "game/bot/BotJoystickController.h"
#include "game/bot/BotNameChanger.h"
#include "game/economy/UpgradeProvider.h"
#include "game/input/MouseInputController.h"

namespace {

using testing_support::EconomySceneTest;

class BotUpgrades : public EconomySceneTest {
protected:
    int BotLevel() const { return world.economy.botArrowSize->GetLevel(); }
    float BotValue() const { return world.economy.botArrowSize->_upgradeProvider->GetValue(); }
    // The value lands in two places in two forms: the joystick's reach is read off a curve, while
    // the ball controller takes the value as it is.
    void ExpectBotApplied() {
        EXPECT_FLOAT_EQ(refs.botJoystick->_maxDistance,
                        economytuning::BotArrowMaxDistance().Evaluate(BotValue()));
        EXPECT_FLOAT_EQ(refs.bot->_ballController->_upgradeFactor, BotValue());
    }
};

TEST_F(BotUpgrades, EachStartRaisesTheBotOneToFiveLevelsAndTheLevelsEndDropsThem) {
    StoreLevel(2);
    BuildWithEconomy();
    EXPECT_EQ(BotLevel(), 1);
    ExpectBotApplied();
    StartLevel();
    const int afterStart = BotLevel();
    // From level 1 a raise of one to five gives 2 to 6.
    EXPECT_GE(afterStart, 2);
    EXPECT_LE(afterStart, 6);
    ExpectBotApplied();
    EXPECT_GT(refs.botJoystick->_maxDistance, 1.25f) << "the bot throws harder";

    PressRestart();
    EXPECT_EQ(BotLevel(), afterStart) << "a restart keeps the bot's levels";
    StartLevel();
    EXPECT_GE(BotLevel(), afterStart + 1);
    EXPECT_LE(BotLevel(), afterStart + 5);

    // One blast of the whole wall's count ends the level at once, with no ball flown.
    BotBlast(WallBricks());  // the bot wins
    ASSERT_EQ(GameManager::Instance()->Phase(), GamePhase::Lost);
    EXPECT_EQ(BotLevel(), 1);
    ExpectBotApplied();
    EXPECT_FLOAT_EQ(refs.botJoystick->_maxDistance, 1.25f);
}

TEST_F(BotUpgrades, RaisesPerStartCoverOneToFiveAlsoWithoutTheBot) {
    BuildWithEconomy();  // the heart: no bot
    std::set<int> raises;
    for (int start = 0; start < 200; ++start) {
        const int before = BotLevel();
        // Raising the event directly skips the menu, and no level ends in between, so the raises
        // pile up over all 200 starts.
        GameManager::Instance()->LevelStartEvent.Raise(0);
        raises.insert(BotLevel() - before);
    }
    // The level must go on rising after the value has topped out; a capped level would put a 0 in
    // this set.
    EXPECT_EQ(raises, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(BotValue(), 2.0f) << "past the top the value stays there";
    ExpectBotApplied();
}

TEST_F(EconomySceneTest, TheBotsNameChangesWithEveryNextLevelNeverTwiceInARow) {
    BuildWithEconomy();
    std::set<std::string> names(economytuning::kBotNames.begin(), economytuning::kBotNames.end());
    std::string previous = world.botName->text();
    EXPECT_TRUE(names.count(previous)) << "a name from the start: '" << previous << "'";
    std::set<std::string> seen{previous};
    for (int level = 0; level < 40; ++level) {
        LevelManager::Instance()->LoadNextLevel();
        const std::string now = world.botName->text();
        ASSERT_NE(now, previous) << "level " << level;
        EXPECT_TRUE(names.count(now)) << now;
        seen.insert(now);
        previous = now;
    }
    // Two names taking turns would pass the check against repeats, so the variety is tested
    // separately.
    EXPECT_GT(seen.size(), 6u);
    StartLevel();
    PressRestart();
    EXPECT_EQ(world.botName->text(), previous) << "a restart keeps the name";
}

/// A press on the player, a drag of `drag` joystick units, a nudge further on (a move past the reach
/// pulls the anchor along, so the nudge leaves the arrow at the reach) and the release; the ball's
/// speed as it leaves.
class UpgradedThrow : public EconomySceneTest {
protected:
    float ThrowSpeed(const glm::vec3& drag) {
        auto screen = [this](const glm::vec3& world) {
            return glm::vec2(engine::Camera::Main(h.scene())->WorldToScreenPoint(world));
        };
        const glm::vec2 from = screen(refs.player->transform().position());
        const glm::vec2 to = from + glm::vec2(drag) * refs.pointer->PixelsPerUnit();
        h.PointerDown(from);
        h.Step(20);
        for (int i = 1; i <= 5; ++i) {
            h.PointerMove(glm::mix(from, to, static_cast<float>(i) / 5.0f));
            h.Step();
        }
        // One pixel further along the same line.
        const glm::vec2 nudged = to + glm::normalize(to - from);
        h.PointerMove(nudged);
        h.Step();
        h.PointerUp(nudged);
        h.Step();
        return glm::length(refs.player->_ballController->Velocity());
    }
};

TEST_F(UpgradedThrow, TheTopArrowUpgradeThrowsAFullDragHarderAndBlastsDeeper) {
    StoreBalance(1000);
    BuildWithEconomy();
    // The length is 2 units, so the reach and not the drag sets the speed.
    const glm::vec3 longDrag = glm::normalize(glm::vec3(0.62f, 0.78f, 0.0f)) * 2.0f;  // past any reach
    StartLevel();
    const float plain = ThrowSpeed(longDrag);
    // A full throw leaves at reach times 14, here 17.5.
    EXPECT_NEAR(plain, 1.25f * 14.0f, 0.3f);
    // The restart has to come before the purchases, because it would put them back to level 1.
    PressRestart();
    for (int i = 0; i < economytuning::kPlayerMaxUpgradeLevel; ++i) ASSERT_TRUE(world.Buy(0));
    const float top = economytuning::kArrowValueRange.Max();
    EXPECT_FLOAT_EQ(refs.player->_ballController->_upgradeFactor, top);
    const float reach = economytuning::ArrowMaxDistance().Evaluate(top);
    ASSERT_GT(reach, 1.25f);
    StartLevel();
    const float upgraded = ThrowSpeed(longDrag);
    EXPECT_NEAR(upgraded, reach * 14.0f, 0.3f);
    // The ratio cancels the factor of 14, leaving the gain in reach alone.
    EXPECT_NEAR(upgraded / plain, reach / 1.25f, 0.02f);
}

}  // namespace
