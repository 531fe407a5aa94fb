// Feeds arbitrary text to the codec's reader of one of the nineteen types (chosen by the first
// byte). A reader may only fail with the codec's own errors, and what it reads must write back to a
// text that its reader takes. That text must read and write back the same, except for the types
// built on 32-bit floats: 7 digits are more than a float always holds (FLT_DIG is 6), so near some
// powers of ten a second trip can move the last digit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "toolkit/serialization/CodecErrors.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace {

template <size_t I>
const std::type_info& AlternativeType(size_t index) {
    if constexpr (I < std::variant_size_v<SerializableValue>) {
        if (index == I) return typeid(std::variant_alternative_t<I, SerializableValue>);
        return AlternativeType<I + 1>(index);
    } else {
        return typeid(void);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Alternatives 1..19: the monostate at 0 is not a type a member can have.
    const std::type_info& type =
        AlternativeType<0>(1 + data[0] % (std::variant_size_v<SerializableValue> - 1));
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    SerializableValue value;
    try {
        value = SerializationUtils::FromStringToObject(type, text);
    } catch (const ValueFormatError&) {
        return 0;
    } catch (const ValueOverflowError&) {
        return 0;
    }
    const std::string written = SerializationUtils::FromObjectToString(value);
    const SerializableValue reread = SerializationUtils::FromStringToObject(type, written);
    const bool floatBased = type == typeid(float) || type == typeid(engine::Vector2) ||
                            type == typeid(engine::Vector3) || type == typeid(engine::Vector4) ||
                            type == typeid(engine::Color) || type == typeid(engine::Quaternion);
    if (!floatBased && SerializationUtils::FromObjectToString(reread) != written) std::abort();
    (void)SerializationUtils::CompareValueWithSerializedValue(type, value, reread);
    return 0;
}
