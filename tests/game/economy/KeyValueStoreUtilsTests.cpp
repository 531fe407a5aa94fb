/*
 * Checks the move of a stored integer to a text entry under another key, which removes the integer
 * once it is converted. The fixture opens a store in a temporary folder and makes it the current
 * one, which is how the static converter reaches it without a parameter. The return value tells
 * whether anything was converted.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"
#include "game/economy/KeyValueStoreUtils.h"

namespace {

using TessikGames::Tools::KeyValueStoreUtils;

class KeyValueStoreUtilsTest : public ::testing::Test {
protected:
    KeyValueStoreUtilsTest() : store(engine::KeyValueStore::Open(folder.path())) {
        engine::KeyValueStore::SetCurrent(store.get());
    }
    // The body runs before the members are destroyed, so the current pointer is cleared while the
    // store still exists.
    ~KeyValueStoreUtilsTest() override { engine::KeyValueStore::SetCurrent(nullptr); }

    // Declared before the store, because members are built in this order and destroyed in reverse:
    // the folder is there when the store opens and outlives it.
    engine::store_test::TempFolder folder;
    std::unique_ptr<engine::KeyValueStore> store;
};

TEST_F(KeyValueStoreUtilsTest, MovesAnIntegerToADoubleText) {
    ASSERT_TRUE(store->SetInt("Coins", 250));
    EXPECT_TRUE(KeyValueStoreUtils::ConvertIntToDoubleString("Coins", "CoinsText"));
    EXPECT_FALSE(store->HasKey("Coins"));
    // A whole amount is written without a decimal part.
    EXPECT_EQ(store->GetString("CoinsText"), "250");
}

TEST_F(KeyValueStoreUtilsTest, LeavesMissingAndMinusOneEntriesAlone) {
    EXPECT_FALSE(KeyValueStoreUtils::ConvertIntToDoubleString("Coins", "CoinsText"));
    EXPECT_FALSE(store->HasKey("CoinsText"));

    // A stored -1 is treated like an absent key, so the entry must stay as it is and no text may
    // appear.
    ASSERT_TRUE(store->SetInt("Coins", -1));
    EXPECT_FALSE(KeyValueStoreUtils::ConvertIntToDoubleString("Coins", "CoinsText"));
    EXPECT_EQ(store->GetInt("Coins"), -1);
    EXPECT_FALSE(store->HasKey("CoinsText"));
}

TEST_F(KeyValueStoreUtilsTest, SameKeyKeepsTheValue) {
    ASSERT_TRUE(store->SetInt("Coins", 7));
    // With one key for both, removing the integer after writing the text would delete the result.
    EXPECT_TRUE(KeyValueStoreUtils::ConvertIntToDoubleString("Coins", "Coins"));
    EXPECT_EQ(store->GetString("Coins"), "7");
}

// Uses plain TEST without the fixture, so no store is current, and the call has to return false
// instead of failing.
TEST(KeyValueStoreUtilsWithoutStore, DoesNothing) {
    EXPECT_FALSE(KeyValueStoreUtils::ConvertIntToDoubleString("Coins", "CoinsText"));
}

}  // namespace
