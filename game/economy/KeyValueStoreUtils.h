#pragma once

#include <string_view>

namespace TessikGames::Tools {

/// Migrations of entries in the current key-value store.
class KeyValueStoreUtils {
public:
    /// Moves the integer under oldKey to a text entry under newKey holding it as a double (250 gives
    /// "250"). A missing key, or a stored -1, is left alone. The old key is deleted only once the new
    /// entry is written, so a failed write loses nothing. True when the entry was moved.
    static bool ConvertIntToDoubleString(std::string_view oldKey, std::string_view newKey);
};

}  // namespace TessikGames::Tools
