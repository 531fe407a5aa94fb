#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text of one persistable component's entry: for each member, its name, '!', its value text
// and ';' ("_totalCoins!250;Position!(1.0000000, 0.5000000, -2.0000000);"). No header, count or
// escaping: names and texts must not contain '!' or ';'.
namespace toolkit {

inline constexpr char kKeySeparator = '!';
inline constexpr char kEndingSeparator = ';';

struct StoredItem {
    std::string_view name;
    std::string_view valueText;
};

/// The items in entry order. Empty pieces (a trailing or doubled ';') are dropped; in a piece the
/// text between the first and second '!' is the value, anything after a second '!' is ignored.
/// A piece without '!' fails with ValueFormatError.
std::vector<StoredItem> SplitStoredEntry(std::string_view entry);

void AppendStoredItem(std::string& entry, std::string_view name, std::string_view valueText);

}  // namespace toolkit
