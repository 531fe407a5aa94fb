/*
 * Splits a component's entry text into name and value pairs, and appends such a pair when an entry
 * is written. The items are views into the caller's text, so they are valid only while that text
 * lives unchanged.
 */
#include "toolkit/serialization/StoredEntry.h"

#include "toolkit/serialization/CodecErrors.h"
#include "toolkit/serialization/NumberText.h"

namespace toolkit {

std::vector<StoredItem> SplitStoredEntry(std::string_view entry) {
    std::vector<StoredItem> items;
    while (!entry.empty()) {
        const size_t end = entry.find(kEndingSeparator);
        const std::string_view piece = entry.substr(0, end);
        entry = end == std::string_view::npos ? std::string_view() : entry.substr(end + 1);
        if (piece.empty()) continue;
        const size_t key = piece.find(kKeySeparator);
        if (key == std::string_view::npos)
            throw ValueFormatError("Stored item " + QuoteForMessage(piece) + " has no value part.");
        const std::string_view value = piece.substr(key + 1);
        // Without a second '!' find gives npos and substr keeps the whole value, so "a!b" and
        // "a!b!c" both yield "b".
        items.push_back({piece.substr(0, key), value.substr(0, value.find(kKeySeparator))});
    }
    return items;
}

void AppendStoredItem(std::string& entry, std::string_view name, std::string_view valueText) {
    entry.append(name).append(1, kKeySeparator).append(valueText).append(1, kEndingSeparator);
}

}  // namespace toolkit
