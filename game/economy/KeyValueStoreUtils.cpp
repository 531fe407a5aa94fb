/*
 * Rewrites a stored integer as text under another key, writing before deleting.
 */
#include "game/economy/KeyValueStoreUtils.h"

#include "engine/store/KeyValueStore.h"
#include "game/economy/NumberUtils.h"

namespace TessikGames::Tools {

// False can also mean that the text was written but the old key could not be deleted.
bool KeyValueStoreUtils::ConvertIntToDoubleString(std::string_view oldKey, std::string_view newKey) {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) return false;
    // -1 doubles as the missing-key marker.
    const int64_t value = store->GetInt(oldKey, -1);
    if (value == -1) return false;
    const std::string text = Extensions::NumberUtils::DToStr(static_cast<double>(value));
    if (!store->SetString(newKey, text)) return false;
    // Same key: the text has already replaced the integer.
    return oldKey == newKey || store->DeleteKey(oldKey);
}

}  // namespace TessikGames::Tools
