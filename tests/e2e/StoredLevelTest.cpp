#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "e2e/GameSceneFixture.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelManager.h"
#include "game/walls/WallCubeCreator.h"

namespace {

using testing_support::GameSceneTest;

struct StoredCase {
    const char* name;
    int64_t stored;
    int startsAt;
};
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredLevel : public GameSceneTest, public testing::WithParamInterface<StoredCase> {};

// Past the last index there can be, a stored level is a damaged entry: the game says so, keeps it aside as
// every unreadable entry is kept, and starts at the first level rather than at an index the next win
// would overflow.
TEST_P(StoredLevel, StartsAtTheStoredIndexOnlyWhenSuchALevelCanExist) {
    const StoredCase& c = GetParam();
    ASSERT_TRUE(store->SetInt("CurrentLevel", c.stored));
    Build();
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), c.startsAt);
    const bool unreadable = c.startsAt != c.stored;
    EXPECT_EQ(
        h.log().Count("where an integer from 0 to 99999 belongs, so it reads as 0; a copy is kept under "
                      "'CurrentLevel.unreadable'"),
        unreadable ? 1u : 0u);
    EXPECT_EQ(store->GetInt("CurrentLevel.unreadable", -1), unreadable ? c.stored : -1);
}

// An entry of another kind than the level's integer is as damaged as one out of range: a store that mixed
// kinds up would otherwise start the game anywhere.
class StoredLevelOfAnotherKind : public GameSceneTest, public testing::WithParamInterface<bool> {};

TEST_P(StoredLevelOfAnotherKind, StartsAtTheFirstAndIsKeptAside) {
    ASSERT_TRUE(GetParam() ? store->SetString("CurrentLevel", "5") : store->SetFloat("CurrentLevel", 5.0f));
    Build();
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 0);
    EXPECT_EQ(h.log().Count("a copy is kept under 'CurrentLevel.unreadable'"), 1u);
    EXPECT_TRUE(store->HasKey("CurrentLevel.unreadable"));
}

INSTANTIATE_TEST_SUITE_P(Entries, StoredLevelOfAnotherKind, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Text" : "Float";
                         });

INSTANTIATE_TEST_SUITE_P(Entries, StoredLevel,
                         testing::Values(StoredCase{"TheFirst", 0, 0},
                                         StoredCase{"TheLastThereCanBe", LevelManager::kMaxLevelIndex,
                                                    LevelManager::kMaxLevelIndex},
                                         StoredCase{"OnePastTheLast", LevelManager::kMaxLevelIndex + 1, 0},
                                         StoredCase{"NearTheIntegerLimit", INT32_MAX - 1, 0},
                                         StoredCase{"AtTheIntegerLimit", INT32_MAX, 0},
                                         StoredCase{"PastThirtyTwoBits", int64_t{1} << 40, 0},
                                         StoredCase{"Negative", -1, 0}),
                         [](const testing::TestParamInfo<StoredCase>& info) {
                             return std::string(info.param.name);
                         });

// Winning the last level there can be stores it again and plays it again: the index never wraps.
TEST_F(GameSceneTest, WinningTheLastLevelIndexKeepsIt) {
    ASSERT_TRUE(store->SetInt("CurrentLevel", LevelManager::kMaxLevelIndex));
    Build();
    TapScreen();
    int levelUp = -1;
    LevelManager::Instance()->LevelUpEvent.Subscribe([&](int index) { levelUp = index; });
    h.scene().FindObjectOfType<LevelCompleteDetector>()->LevelCompletedEvent.Raise();
    EXPECT_EQ(levelUp, LevelManager::kMaxLevelIndex);
    EXPECT_EQ(store->GetInt("CurrentLevel", -1), LevelManager::kMaxLevelIndex);
    LevelManager::Instance()->LoadNextLevel();
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), LevelManager::kMaxLevelIndex);
    EXPECT_GT(h.scene().FindObjectOfType<WallCubeCreator>()->GetTotalBrickCount(), 0) << "a level to play";
}

}  // namespace
