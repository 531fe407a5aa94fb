#include <gtest/gtest.h>

#include "e2e/GameSceneFixture.h"
#include "engine/ui/UiLabel.h"
#include "game/ball/BallController.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/LevelUpPanelHandler.h"
#include "game/ui/LossTitle.h"
#include "game/ui/WinBanner.h"

namespace {

using testing_support::GameSceneTest;

// The loss's title by how close the player came to the bot's bricks.
TEST(LossTitleText, SaysHowCloseTheLossWas) {
    const LossTitle title;
    const struct {
        int player, bot;
        const char* text;
    } cases[] = {
        {0, 40, "TRY AGAIN!"}, {13, 40, "TRY AGAIN!"}, {14, 40, "NICE TRY!"}, {29, 40, "NICE TRY!"},
        {30, 40, "SO CLOSE!"}, {40, 40, "SO CLOSE!"},  {0, 0, "SO CLOSE!"},  // the bot won on baskets with no
                                                                             // brick down: the bricks were
                                                                             // even
    };
    for (const auto& c : cases)
        EXPECT_EQ(title.TitleFor(c.player, c.bot), c.text) << c.player << " against " << c.bot;
}

class Ends : public GameSceneTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(store->SetInt("CurrentLevel", 2));  // with a bot
        Build();
        refs = lastRefs;
        TapScreen();
    }
};

// The banner stands from the win until the level-up panel comes (it would show through the panel),
// and a level loaded before then takes it away too.
TEST_F(Ends, AWinRaisesTheBannerUntilThePanelComesOrTheNextLevelLoads) {
    WinBanner& banner = *h.scene().FindObjectOfType<WinBanner>();
    const LevelUpPanelHandler& panel = *h.scene().FindObjectOfType<LevelUpPanelHandler>(true);
    EXPECT_FALSE(banner._banner->activeSelf());
    h.scene().FindObjectOfType<LevelCompleteDetector>()->TestCompleteEvent();
    EXPECT_TRUE(banner._banner->activeSelf()) << "at the moment of the win";
    h.Run(1.0f);
    EXPECT_TRUE(banner._banner->activeSelf());
    EXPECT_NEAR(banner._banner->transform().localScale().x, 1.0f, 1e-3f) << "popped up to its size";
    while (!panel.IsShown() && h.scene().time().timeAsDouble() < 30.0) h.Step();
    ASSERT_TRUE(panel.IsShown());
    EXPECT_FALSE(banner._banner->activeSelf()) << "gone as the panel comes";
    LevelManager::Instance()->LoadNextLevel();
    EXPECT_FALSE(banner._banner->activeSelf());
}

TEST_F(Ends, ALossAtNothingIsNotCalledClose) {
    refs.bot->_ballController->HitBrickWallEvent.Raise(1000);  // past the level's share on its own
    h.Run(1.0f);
    ASSERT_EQ(GameManager::Instance()->Phase(), GamePhase::Lost);
    const LossTitle& title = *h.scene().FindObjectOfType<LossTitle>();
    EXPECT_TRUE(title.gameObject().activeInHierarchy()) << "the game-over panel is up";
    EXPECT_EQ(title._title->text(), "TRY AGAIN!");
}

}  // namespace
