/*
 * Turns the values of persistable members into text and back, and decides whether a live value
 * still matches a stored one. Writing visits the active alternative of the variant. Reading looks
 * up the requested type's position among the alternatives and calls the reader at the same
 * position in a table built at compile time, so both lookups follow the order of
 * SerializableValue. Comparison first sends vectors, colours and rotations through their text,
 * which can hold less than the floats do, and compares the other types directly.
 */
#include "toolkit/serialization/SerializationUtils.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "toolkit/serialization/CodecErrors.h"
#include "toolkit/serialization/NumberText.h"
#include "toolkit/serialization/Utf8.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Merges several lambdas into one callable, so that std::visit chooses the branch by overload
// resolution.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The equality tolerances of the vectors and rotations whose texts these are: 1e-5 between points,
// a dot product above 0.999999 between rotations.
constexpr float kSquaredDistanceTolerance = 9.99999944e-11f;
// For unit quaternions the dot product is the cosine of half the angle between them, so this
// threshold admits a difference of about 0.16 degrees.
constexpr float kRotationDotThreshold = 0.999999f;

template <size_t... I>
std::array<const std::type_info*, sizeof...(I)> AlternativeTypes(std::index_sequence<I...>) {
    // The pack expands in index order, so a position in this array is also the variant's own
    // index.
    return {&typeid(std::variant_alternative_t<I, SerializableValue>)...};
}

/// Position of a supported type among the variant's alternatives; none for any other type.
std::optional<size_t> SupportedIndex(const std::type_info& type) {
    static const auto types =
        AlternativeTypes(std::make_index_sequence<std::variant_size_v<SerializableValue>>());
    for (size_t i = 1; i < types.size(); ++i)  // 0 is the monostate, "nothing"
        if (*types[i] == type) return i;
    return std::nullopt;
}

// Lets a caller index kReaders without a further check. The search starts at 1, so std::monostate
// is refused like any unknown type.
size_t RequireSupported(const std::type_info& type) {
    const std::optional<size_t> index = SupportedIndex(type);
    if (!index) throw TypeNotSupportedError("Type '" + engine::FullTypeName(type) + "' is not supported.");
    return *index;
}

/// One vector component: 7 significant digits, then exactly 7 decimals.
std::string ComponentText(float value) {
    // For example, 123.456789f is first rounded to 123.4568 and then written as "123.4568000"; the
    // trailing zeros are padding, not precision.
    return toolkit::FormatFixed(value, 7, 7);
}

// Strips the brackets without checking what they are, then cuts at each comma. For "(1.5, 2.5)"
// with N = 2 the rest is "1.5, 2.5", and the parts are "1.5" and " 2.5"; the second keeps its
// leading blank, so ParseFloat has to accept one.
template <size_t N>
std::array<float, N> ReadParts(std::string_view text, size_t dropFront, std::string_view typeName) {
    std::optional<std::string_view> rest = toolkit::DropCharacters(text, dropFront, 1);
    if (!rest)
        throw ValueFormatError(toolkit::QuoteForMessage(text) + " is too short for a " +
                               std::string(typeName) + ".");
    std::array<float, N> parts{};
    for (float& part : parts) {
        if (!rest)
            throw ValueFormatError(toolkit::QuoteForMessage(text) + " has too few parts for a " +
                                   std::string(typeName) + ".");
        const size_t comma = rest->find(',');
        // Without a further comma the count is npos and substr takes all that is left, so the last
        // part needs no case of its own.
        part = toolkit::ParseFloat(rest->substr(0, comma));
        // An empty optional means the text has run out, which is an error only if the loop still
        // needs a part. An empty string after a trailing comma is different: it goes to ParseFloat
        // as a part.
        rest = comma == std::string_view::npos ? std::nullopt : std::optional(rest->substr(comma + 1));
    }
    return parts;
}

template <class T>
const T& Expect(const SerializableValue& value) {
    // An absent value (std::monostate) ends in the mismatch error too. The returned reference
    // points into the argument and lives only as long as it does.
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw TypeMismatchError("Expected a value of type '" + engine::FullTypeName(typeid(T)) + "'.");
}

template <class Float>
bool SameFloat(Float a, Float b) {
    // NaN differs from itself under ==, so without the second test a member holding NaN would
    // never match its stored value.
    return a == b || (std::isnan(a) && std::isnan(b));
}

/// Types 1 to 14: equal when both are absent, or of the same type and value.
bool SameScalar(const SerializableValue& a, const SerializableValue& b) {
    // Equal indexes guarantee that std::get<T>(b) below finds its type. Values of different types
    // are never equal, not even an int32_t 1 and an int64_t 1.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_floating_point_v<T>)
                return SameFloat(x, y);
            else if constexpr (std::is_same_v<T, std::monostate>)
                return true;
            else
                return x == y;
        },
        a);
}

template <class V>
bool SameVector(const V& a, const V& b) {
    // Works on the squared length and so needs no square root. A gap of 0.000005 in one component
    // gives 2.5e-11 and passes; 0.00002 gives 4e-10 and fails. A NaN component makes the result
    // false.
    const V d = a - b;
    return glm::dot(d, d) < kSquaredDistanceTolerance;
}

/// The text reader of each alternative, indexed like the variant.
template <class T>
SerializableValue Read(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        // An absent string comes back as std::monostate, so SameScalar can match it with an absent
        // current value by index alone.
        if (text == SerializationUtils::NullValue) return std::monostate{};
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return toolkit::ParseBoolean(text);
    } else if constexpr (std::is_same_v<T, char16_t>) {
        if (const std::optional<char16_t> unit = toolkit::DecodeSingleCodeUnit(text)) return *unit;
        throw ValueFormatError(toolkit::QuoteForMessage(text) + " is not exactly one character.");
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return Decimal::Parse(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return toolkit::ParseDouble(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return toolkit::ParseFloat(text);
    } else if constexpr (std::is_integral_v<T>) {
        // bool and char16_t are integral as well and get their own readers only because their
        // branches are tested earlier. The size gives the error text names such as "16-bit
        // unsigned integer".
        constexpr const char* name = std::is_signed_v<T> ? "signed integer" : "unsigned integer";
        return toolkit::ParseInteger<T>(text, std::to_string(sizeof(T) * 8) + "-bit " + name);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return SerializationUtils::FromStringToVector2(text);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return SerializationUtils::FromStringToVector3(text);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        return SerializationUtils::FromStringToVector4(text);
    } else if constexpr (std::is_same_v<T, Color>) {
        return SerializationUtils::FromStringToColor(text);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return SerializationUtils::FromStringToQuaternion(text);
    } else {
        // An alternative added to the variant without a branch above stops the build here instead
        // of being read as nothing.
        static_assert(std::is_same_v<T, std::monostate>);
        return std::monostate{};
    }
}

template <size_t... I>
constexpr auto MakeReaders(std::index_sequence<I...>) {
    return std::array<SerializableValue (*)(std::string_view), sizeof...(I)>{
        &Read<std::variant_alternative_t<I, SerializableValue>>...};
}
// Expanded over the same index range as AlternativeTypes, so an index from SupportedIndex selects
// the reader of that very type, and reordering the variant needs no change here.
constexpr auto kReaders = MakeReaders(std::make_index_sequence<std::variant_size_v<SerializableValue>>());

}  // namespace

std::string SerializationUtils::FromObjectToString(const SerializableValue& obj) {
    // bool and char16_t also satisfy std::integral, but a non-template overload wins over the
    // generic one on an equal match, so they keep their own forms. uint8_t and int8_t use the
    // generic one, where std::to_string promotes them to int: 65 is written as "65", not as a
    // letter.
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(NullValue); },
                          [](const std::string& text) { return text; },
                          [](bool flag) { return std::string(flag ? "True" : "False"); },
                          [](char16_t unit) { return toolkit::EncodeCodeUnit(unit); },
                          [](const Decimal& number) { return number.ToString(); },
                          [](double number) { return toolkit::FormatGeneral(number, 15); },
                          [](float number) { return toolkit::FormatGeneral(number, 7); },
                          [](const Vector2& v) { return FromVector2ToString(v); },
                          [](const Vector3& v) { return FromVector3ToString(v); },
                          [](const Vector4& v) { return FromVector4ToString(v); },
                          [](const Color& c) { return FromColorToString(c); },
                          [](const Quaternion& q) { return FromQuaternionToString(q); },
                          [](std::integral auto number) { return std::to_string(number); },
                      },
                      obj);
}

SerializableValue SerializationUtils::FromStringToObject(const std::type_info& type, std::string_view value) {
    return kReaders[RequireSupported(type)](value);
}

// False for std::monostate as well, since the search skips its position.
bool SerializationUtils::IsTypeSupported(const std::type_info& type) {
    return SupportedIndex(type).has_value();
}

bool SerializationUtils::CompareValueWithSerializedValue(const std::type_info& type,
                                                         const SerializableValue& value,
                                                         const SerializableValue& serializedValue) {
    // Checked before the branches, so that an unsupported type throws rather than falling through
    // to SameScalar.
    RequireSupported(type);
    // Only the current value makes the trip through text; the serialized one was decoded from text
    // already.
    if (type == typeid(Vector2))
        return SameVector(FromStringToVector2(FromVector2ToString(Expect<Vector2>(value))),
                          Expect<Vector2>(serializedValue));
    if (type == typeid(Vector3))
        return SameVector(FromStringToVector3(FromVector3ToString(Expect<Vector3>(value))),
                          Expect<Vector3>(serializedValue));
    if (type == typeid(Vector4))
        return SameVector(FromStringToVector4(FromVector4ToString(Expect<Vector4>(value))),
                          Expect<Vector4>(serializedValue));
    // A channel of 0.1234 is stored as 0.123. Compared directly, the squared gap of 1.6e-7 would
    // exceed the tolerance and a colour just saved would count as changed; after the trip both
    // sides are 0.123.
    if (type == typeid(Color))
        return SameVector(FromStringToColor(FromColorToString(Expect<Color>(value))).ToVector4(),
                          Expect<Color>(serializedValue).ToVector4());
    if (type == typeid(Quaternion))
        return glm::dot(FromStringToQuaternion(FromQuaternionToString(Expect<Quaternion>(value))),
                        Expect<Quaternion>(serializedValue)) > kRotationDotThreshold;
    return SameScalar(value, serializedValue);
}

std::string SerializationUtils::FromVector2ToString(const Vector2& v) {
    return "(" + ComponentText(v.x) + ", " + ComponentText(v.y) + ")";
}

std::string SerializationUtils::FromVector3ToString(const Vector3& v) {
    return "(" + ComponentText(v.x) + ", " + ComponentText(v.y) + ", " + ComponentText(v.z) + ")";
}

std::string SerializationUtils::FromVector4ToString(const Vector4& v) {
    return "(" + ComponentText(v.x) + ", " + ComponentText(v.y) + ", " + ComponentText(v.z) + ", " +
           ComponentText(v.w) + ")";
}

// Components are written by name, so the order in the text does not depend on how GLM stores or
// constructs a quaternion.
std::string SerializationUtils::FromQuaternionToString(const Quaternion& q) {
    return "(" + ComponentText(q.x) + ", " + ComponentText(q.y) + ", " + ComponentText(q.z) + ", " +
           ComponentText(q.w) + ")";
}

std::string SerializationUtils::FromColorToString(const Color& c) {
    // Once, from the exact value: first rounding to 7 digits would turn 0.1235f (0.12349999...) into 0.124.
    auto channel = [](float value) { return toolkit::FormatFixedExact(value, 3); };
    return "RGBA(" + channel(c.r) + ", " + channel(c.g) + ", " + channel(c.b) + ", " + channel(c.a) + ")";
}

Vector2 SerializationUtils::FromStringToVector2(std::string_view value) {
    const auto p = ReadParts<2>(value, 1, "2D vector");
    return {p[0], p[1]};
}

Vector3 SerializationUtils::FromStringToVector3(std::string_view value) {
    const auto p = ReadParts<3>(value, 1, "3D vector");
    return {p[0], p[1], p[2]};
}

Vector4 SerializationUtils::FromStringToVector4(std::string_view value) {
    const auto p = ReadParts<4>(value, 1, "4D vector");
    return {p[0], p[1], p[2], p[3]};
}

Quaternion SerializationUtils::FromStringToQuaternion(std::string_view value) {
    const auto p = ReadParts<4>(value, 1, "quaternion");
    return Quaternion(p[3], p[0], p[1], p[2]);  // GLM takes w first
}

Color SerializationUtils::FromStringToColor(std::string_view value) {
    // Nothing here clamps a channel to the range 0 to 1.
    const auto p = ReadParts<4>(value, 5, "colour");
    return {p[0], p[1], p[2], p[3]};
}
