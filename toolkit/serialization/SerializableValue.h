#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/math/MathTypes.h"
#include "toolkit/serialization/Decimal.h"

/// A value of a persistable member as the codec sees it: nothing (std::monostate), or one of the
/// nineteen supported types in the order in which the codec tests them.
using SerializableValue =
    std::variant<std::monostate, std::string, bool, uint8_t, int8_t, char16_t, Decimal, double, float,
                 int32_t, uint32_t, int64_t, uint64_t, int16_t, uint16_t, engine::Vector2, engine::Vector3,
                 engine::Vector4, engine::Color, engine::Quaternion>;

namespace toolkit {

template <class T, class Variant>
struct IsAlternativeOf;
template <class T, class... Types>
struct IsAlternativeOf<T, std::variant<Types...>> : std::bool_constant<(std::is_same_v<T, Types> || ...)> {};

/// True for the nineteen types a persistable member may have.
template <class T>
inline constexpr bool kIsSerializableType =
    !std::is_same_v<T, std::monostate> && IsAlternativeOf<T, SerializableValue>::value;

}  // namespace toolkit
