#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/math/MathTypes.h"
#include "toolkit/serialization/SerializableValue.h"

/// Converts the values of persistable members to their stored texts and back, for the nineteen
/// supported types. Failures throw: TypeNotSupportedError ("Type '<full name>' is not supported."),
/// ValueFormatError or ValueOverflowError for a text its type cannot read, TypeMismatchError.
class SerializationUtils {
public:
    /// Stands for an absent value: U+25C4 U+2022 "NULL" U+2022 U+25BA.
    static constexpr std::string_view NullValue = "\u25C4\u2022NULL\u2022\u25BA";

    /// The value's text; NullValue for nothing.
    static std::string FromObjectToString(const SerializableValue& obj);
    /// Reads a text as the given type. Only text knows NullValue (it reads as nothing).
    static SerializableValue FromStringToObject(const std::type_info& type, std::string_view value);
    static bool IsTypeSupported(const std::type_info& type);
    /// Whether a member's current value matches the value decoded from its stored text, seen the way
    /// a save rounds it: vectors, colours and quaternions are compared after a trip through their text.
    static bool CompareValueWithSerializedValue(const std::type_info& type, const SerializableValue& value,
                                                const SerializableValue& serializedValue);

    /// "(x, y)" with each component rounded to 7 significant digits, then 7 decimals.
    static std::string FromVector2ToString(const engine::Vector2& value);
    static std::string FromVector3ToString(const engine::Vector3& value);
    static std::string FromVector4ToString(const engine::Vector4& value);
    /// "(x, y, z, w)".
    static std::string FromQuaternionToString(const engine::Quaternion& value);
    /// "RGBA(r, g, b, a)", each rounded once to 3 decimals.
    static std::string FromColorToString(const engine::Color& color);

    /// Drops the first and last character (the brackets, whatever they are), splits the rest at
    /// ',' and reads the parts as floats; extra parts are ignored, missing ones fail.
    static engine::Vector2 FromStringToVector2(std::string_view value);
    static engine::Vector3 FromStringToVector3(std::string_view value);
    static engine::Vector4 FromStringToVector4(std::string_view value);
    static engine::Quaternion FromStringToQuaternion(std::string_view value);
    /// Drops the first 5 characters ("RGBA(") and the last one, then reads r, g, b, a.
    static engine::Color FromStringToColor(std::string_view value);
};
