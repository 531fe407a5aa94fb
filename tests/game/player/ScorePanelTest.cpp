/*
 * Checks the two score displays: a row of ball icons that light up one by one, and a brick count
 * written as text. The icon tests build a panel by hand, with one visibility handler per slot, and
 * reset it so that the icons start hidden. Each added score then activates the next icon, which
 * grows from zero scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiLabel.h"
#include "game/player/BallScorePanel.h"
#include "game/player/DemolishScorePanel.h"
#include "game/player/UIBallVisibilityHandler.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;

/// A basket panel of three ball icons, in slow motion.
struct BallPanel {
    // The handlers must be wired and listed before the final reset, because the reset works on
    // them to hide the icons.
    BallPanel() {
        h.scene().time().SetTimeScale(0.2f);
        GameObject& root = h.scene().CreateObject("Panel");
        panel = &root.AddComponent<BallScorePanel>();
        for (int i = 0; i < 3; ++i) {
            GameObject& slot = h.scene().CreateObject("Slot", &root.transform());
            GameObject& icon = h.scene().CreateObject("Icon", &slot.transform());
            auto& handler = slot.AddComponent<UIBallVisibilityHandler>();
            handler._ballTransform = &icon.transform();
            panel->_uiBalls.push_back(&handler);
            icons.push_back(&icon);
        }
        panel->Reset();
    }
    int Lit() const {
        int lit = 0;
        for (const GameObject* icon : icons) lit += icon->activeSelf();
        return lit;
    }

    testing_support::SceneHarness h;
    BallScorePanel* panel = nullptr;
    std::vector<GameObject*> icons;
};

TEST(BallScorePanel, LightsOneIconPerPassUpToTheLast) {
    BallPanel p;
    EXPECT_EQ(p.Lit(), 0);
    // The fourth call has no icon left to light, and must pass without effect.
    for (int i = 0; i < 4; ++i) p.panel->AddBallScore();
    EXPECT_EQ(p.Lit(), 3);
    p.panel->Reset();
    EXPECT_EQ(p.Lit(), 0);
    EXPECT_EQ(p.icons[0]->transform().localScale(), glm::vec3(0.0f));
    p.panel->AddBallScore();
    EXPECT_TRUE(p.icons[0]->activeSelf());  // counting starts again from the first icon
}

TEST(BallScorePanel, IconPopsInOverHalfASecondOfRealTime) {
    BallPanel p;
    p.panel->AddBallScore();
    EXPECT_EQ(p.icons[0]->transform().localScale(), glm::vec3(0.0f));
    // At a time scale of 0.2 these 0.25 s are just 0.05 s of game time. The icon can be past half
    // size only if its tween ignores the time scale. The next 0.3 s bring the total to 0.55 s,
    // past the end.
    p.h.Run(0.25f);
    EXPECT_GT(p.icons[0]->transform().localScale().x, 0.5f);
    p.h.Run(0.3f);
    EXPECT_FLOAT_EQ(p.icons[0]->transform().localScale().x, 1.0f);
}

TEST(DemolishScorePanel, ShowsTheCountAsAPlainNumber) {
    testing_support::SceneHarness h;
    GameObject& object = h.scene().CreateObject("Bricks");
    auto& panel = object.AddComponent<DemolishScorePanel>();
    panel._scoreText = &object.AddComponent<engine::UiLabel>();
    // Four digits would reveal a thousands separator.
    panel.SetScore(1234);
    EXPECT_EQ(panel._scoreText->text(), "1234");
    panel.Reset();
    EXPECT_EQ(panel._scoreText->text(), "0");
}

}  // namespace
