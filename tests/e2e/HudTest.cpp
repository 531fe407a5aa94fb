/*
 * Checks the HUD during play on a level with a bot: how brick hits move the progress bar and the
 * crown, and whether the score digits are large enough on a tall phone. Hits are raised directly
 * on each side's ball controller instead of waiting for balls to fly, and a second of frames runs
 * before the result is read.
 */
#include <gtest/gtest.h>

#include "e2e/GameSceneFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "game/ball/BallController.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/LeaderMark.h"
#include "game/ui/ProgressShareFill.h"

namespace {

using testing_support::GameSceneTest;

class Hud : public GameSceneTest {
protected:
    // Screen size and stored level come before Build(), which already steps the first frame; the
    // tap then starts play.
    void SetUp() override {
        h.scene().screen() = {720, 1560};  // a 9:19.5 phone, the tallest shape the counters must read on
        ASSERT_TRUE(store->SetInt("CurrentLevel", 2));  // the first level with a bot
        Build();
        refs = lastRefs;
        TapScreen();
    }
    // The group must be active, since Find skips inactive objects, and must hold the named child
    // with a label on it.
    engine::UiLabel& LabelOf(const char* group, const char* child) {
        return *h.scene().Find(group)->transform().Find(child)->gameObject().GetComponent<engine::UiLabel>();
    }
};

// Each side's share of the progress in its colour, the leader crowned, both named.
TEST_F(Hud, TheBarSplitsBySideAndTheLeaderWearsTheCrown) {
    const LeaderMark& leader = *h.scene().FindObjectOfType<LeaderMark>();
    const ProgressShareFill& shares = *h.scene().FindObjectOfType<ProgressShareFill>();
    EXPECT_FALSE(leader._mainPlayerMark->activeSelf());
    EXPECT_FALSE(leader._botMark->activeSelf()) << "level at the start";
    EXPECT_EQ(LabelOf("Player Score", "Name").text(), "YOU");
    EXPECT_FALSE(LabelOf("Bot Score", "Name").text().empty()) << "the bot's name";

    refs.player->_ballController->HitBrickWallEvent.Raise(3);
    h.Run(1.0f);
    EXPECT_TRUE(leader._mainPlayerMark->activeSelf());
    EXPECT_FALSE(leader._botMark->activeSelf());
    EXPECT_GT(shares._totalSlider->value(), 0.0f);
    EXPECT_FLOAT_EQ(shares._playerSlider->value(), shares._totalSlider->value()) << "all of it the player's";

    refs.bot->_ballController->HitBrickWallEvent.Raise(9);
    h.Run(1.0f);
    EXPECT_FALSE(leader._mainPlayerMark->activeSelf());
    EXPECT_TRUE(leader._botMark->activeSelf());
    // With 3 bricks against 9, the player's part is 3 / 12, a quarter of the filled length.
    EXPECT_NEAR(shares._playerSlider->value(), shares._totalSlider->value() * 3.0f / 12.0f, 1e-5f);

    // Raised values add up: 3 + 6 brings the player to the bot's 9.
    refs.player->_ballController->HitBrickWallEvent.Raise(6);
    h.Run(1.0f);
    EXPECT_FALSE(leader._mainPlayerMark->activeSelf()) << "a tie crowns nobody";
    EXPECT_FALSE(leader._botMark->activeSelf());
}

// Digits 3 % of the screen's height at least (DejaVu Sans's digits stand 0.73 of the type size).
TEST_F(Hud, TheCountersReadOnATallPhone) {
    h.scene().System<engine::UiSystem>().Refresh();
    const float scale = h.scene().FindObjectOfType<engine::Canvas>()->scaleFactor();
    for (const char* group : {"Player Score", "Bot Score"}) {
        // Type size times canvas scale gives pixels. The limit is 0.03 * 1560 = 46.8 pixels, so
        // the scaled type must be about 64.1 pixels or more; 1560 repeats the height from SetUp().
        const float digits = LabelOf(group, "Count").fontSize() * scale * 0.73f;
        EXPECT_GE(digits, 0.03f * 1560.0f) << group;
    }
}

}  // namespace
