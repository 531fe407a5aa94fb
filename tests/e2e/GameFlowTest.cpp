/*
 * Plays the whole game scene through its level flow: the first start, a stored level, a restart,
 * levels past the manifest's end, and levels with and without the bot. The store is seeded before
 * Build(), because Build() steps the first frame, in which the stored level loads. Build() leaves
 * the game behind the menu, and TapScreen() starts play. Level indices count from 0 while the
 * label counts from 1, so stored index 4 reads "Lv. 5".
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "e2e/GameSceneFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiLabel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelDataProvider.h"
#include "game/flow/LevelManager.h"
#include "game/ui/MainMenuPopup.h"
#include "game/walls/WallCubeCreator.h"

namespace {

using testing_support::GameSceneTest;

// Gives an empty string when no active "Level" object is found, so a missing label fails the
// comparison instead of crashing the test.
std::string LevelLabel(engine::Scene& scene) {
    engine::GameObject* level = scene.Find("Level");
    return level ? level->GetComponent<engine::UiLabel>()->text() : "";
}

// Counts pixels with alpha above one half. The wall has one brick for each of them, which makes
// this the expected brick count.
int OpaquePixels(const engine::Texture& picture) {
    int count = 0;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y) count += picture.GetPixel(x, y).a > 0.5f;
    return count;
}

TEST_F(GameSceneTest, FreshStoreLoadsTheFirstLevelBehindTheMenu) {
    Build();
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 0);
    EXPECT_EQ(LevelLabel(h.scene()), "Lv. 1");
    EXPECT_TRUE(h.scene().FindObjectOfType<MainMenuPopup>(true)->IsShown());
    EXPECT_EQ(GameManager::Instance()->Phase(), GamePhase::Menu);
    EXPECT_EQ(h.scene().FindObjectOfType<WallCubeCreator>()->GetTotalBrickCount(),
              OpaquePixels(*Manifest().levels[0].picture));
    EXPECT_EQ(h.scene().time().targetFrameRate(), 60);
}

TEST_F(GameSceneTest, StoredLevelLoadsAndStartsOnlyWhenTheMenuCloses) {
    ASSERT_TRUE(store->SetInt("CurrentLevel", 4));
    std::vector<int> starts;
    Build();
    GameManager::Instance()->LevelStartEvent.Subscribe([&](int index) { starts.push_back(index); });
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 4);
    EXPECT_EQ(LevelLabel(h.scene()), "Lv. 5");
    EXPECT_TRUE(h.scene().Find("Tutorial")) << "the drag hint shows from the second level on";
    h.Step(10);
    EXPECT_TRUE(starts.empty());
    TapScreen();
    EXPECT_EQ(starts, std::vector<int>{4});
    EXPECT_EQ(GameManager::Instance()->Phase(), GamePhase::Play);
    EXPECT_FALSE(h.scene().Find("Tutorial"));
}

TEST_F(GameSceneTest, RestartRebuildsTheWallAndRaisesTheEventsInOrder) {
    Build();
    TapScreen();
    std::vector<std::string> events;
    GameManager::Instance()->LevelRestartEvent.Subscribe([&](int i) {
        events.push_back("game restart " + std::to_string(i) +
                         (GameManager::Instance()->IsGameStarted() ? " while playing" : ""));
    });
    LevelManager::Instance()->LevelLoadedEvent.Subscribe(
        [&](int i) { events.push_back("loaded " + std::to_string(i)); });
    LevelManager::Instance()->LevelRestartEvent.Subscribe(
        [&](int i) { events.push_back("level restart " + std::to_string(i)); });
    engine::GameObject* oldContainer = h.scene().Find("Container");
    // The handle turns false once its object is destroyed, while the raw pointer would dangle
    // after the restart.
    engine::Handle<engine::GameObject> oldWall(oldContainer);

    engine::GameObject* restart = h.scene().Find("Restart");
    ASSERT_NE(restart, nullptr) << "the restart button shows during play";
    // Works out to (62.5, 890): the factors after 62.5 cancel to 1, and y counts up from the
    // bottom edge, so the point lies 70 pixels below the top.
    const glm::vec2 centre{62.5f * 540 / 1080 * 2, 960 - 70.0f};  // top-left button, 540 × 960 screen
    h.PointerDown(centre);
    h.Step();
    h.PointerUp(centre);
    h.Step();

    // The first entry has no " while playing" suffix, so IsGameStarted() must already be false
    // when the restart event is raised.
    EXPECT_EQ(events, (std::vector<std::string>{"game restart 0", "loaded 0", "level restart 0"}));
    EXPECT_FALSE(oldWall) << "the old bricks are gone at once";
    EXPECT_EQ(GameManager::Instance()->Phase(), GamePhase::Menu);
    EXPECT_TRUE(h.scene().FindObjectOfType<MainMenuPopup>()->IsShown());
    EXPECT_EQ(h.scene().Find("Level Container")->transform().childCount(), 1u)
        << "one level copy after the frame";
}

TEST_F(GameSceneTest, LevelsPastTheLastComeFromTheRandomPick) {
    Build();
    auto* provider = h.scene().FindObjectOfType<LevelDataProvider>();
    const int count = static_cast<int>(Manifest().levels.size());
    std::set<const LevelData*> picked;
    // Null at first, so the first pick passes the repeat check. Picks are compared by address, not
    // by content.
    const LevelData* previous = nullptr;
    for (int i = 0; i < 40; ++i) {
        const LevelData* data = provider->GetLevelData(count + i);
        ASSERT_NE(data, nullptr);
        EXPECT_NE(data, &provider->_levelData[0]) << "the first level never comes back";
        EXPECT_NE(data, previous) << "never the same pick twice in a row";
        previous = data;
        picked.insert(data);
    }
    EXPECT_GT(picked.size(), 5u);
}

TEST_F(GameSceneTest, LevelsWithoutTheBotHideItsRigAndItsCounter) {
    Build();  // level 1 has no bot
    EXPECT_FALSE(h.scene().Find("Bot Rig")) << "hidden: Find sees active objects only";
    EXPECT_FALSE(h.scene().Find("Bot Score"));
    EXPECT_FALSE(LevelManager::Instance()->ShouldEnableBot());
    // No frame is stepped before the checks below, so the load itself must switch the rig and the
    // counter on.
    LevelManager::Instance()->LoadLevel(2);  // the star: the bot plays
    EXPECT_TRUE(h.scene().Find("Bot Rig"));
    EXPECT_TRUE(h.scene().Find("Bot Score"));
}

}  // namespace
