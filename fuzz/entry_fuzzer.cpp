// Feeds arbitrary text to the stored-entry parser, then decodes each item's value as one of the
// codec's types (chosen from the name). The parser may only fail with ValueFormatError, and an
// entry rebuilt from its items must parse to the same items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "toolkit/serialization/CodecErrors.h"
#include "toolkit/serialization/SerializationUtils.h"
#include "toolkit/serialization/StoredEntry.h"

namespace {

const std::type_info* const kMemberTypes[] = {
    &typeid(std::string),     &typeid(bool),          &typeid(int32_t),
    &typeid(float),           &typeid(double),        &typeid(Decimal),
    &typeid(engine::Vector3), &typeid(engine::Color), &typeid(engine::Quaternion),
    &typeid(char16_t),        &typeid(uint8_t),       &typeid(int64_t),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    std::vector<toolkit::StoredItem> items;
    try {
        items = toolkit::SplitStoredEntry(entry);
    } catch (const ValueFormatError&) {
        return 0;
    }
    std::string rebuilt;
    for (const toolkit::StoredItem& item : items) {
        toolkit::AppendStoredItem(rebuilt, item.name, item.valueText);
        const std::type_info& type = *kMemberTypes[item.name.size() % std::size(kMemberTypes)];
        try {
            (void)SerializationUtils::FromStringToObject(type, item.valueText);
        } catch (const ValueFormatError&) {
        } catch (const ValueOverflowError&) {
        }
    }
    const std::vector<toolkit::StoredItem> again = toolkit::SplitStoredEntry(rebuilt);
    if (again.size() != items.size()) std::abort();
    for (size_t i = 0; i < items.size(); ++i)
        if (again[i].name != items[i].name || again[i].valueText != items[i].valueText) std::abort();
    return 0;
}
