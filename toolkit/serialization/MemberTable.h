#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "toolkit/serialization/CodecErrors.h"
#include "toolkit/serialization/SerializableValue.h"

enum class MemberKind { Field, Property };

/// One persistable member of a component type: its name, kind, declared type and accessors.
struct MemberInfo {
    std::string name;
    MemberKind kind;
    const std::type_info* type;
    std::function<SerializableValue(const engine::Component&)> get;
    std::function<void(engine::Component&, const SerializableValue&)> set;
};

/// The fields and properties of one component type that can be found by name, with their declared
/// types: the registration table behind member lookup by name. Built once per type.
class MemberTable {
public:
    /// The first member with exactly this name (case-sensitive), or null.
    const MemberInfo* Find(std::string_view name) const;

    void Add(MemberInfo member) { members_.push_back(std::move(member)); }
    void Append(const MemberTable& other) {
        members_.insert(members_.end(), other.members_.begin(), other.members_.end());
    }

private:
    std::vector<MemberInfo> members_;
};

namespace toolkit {

/// How a member of type U meets the codec: the type the codec reads it as, and its value both ways.
template <class U>
struct MemberValue {
    using CodecType = U;
    static SerializableValue ToValue(const U& member) {
        return SerializableValue(std::in_place_type<U>, member);
    }
    /// A plain text cannot hold nothing: an absent one becomes empty.
    static U FromValue(const SerializableValue& value) {
        if constexpr (std::is_same_v<U, std::string>)
            if (std::holds_alternative<std::monostate>(value)) return {};
        if (const U* typed = std::get_if<U>(&value)) return *typed;
        throw TypeMismatchError("A stored value does not have its member's type.");
    }
};

/// A text that may be absent: nothing is written as the null marker and read back as nothing.
template <>
struct MemberValue<std::optional<std::string>> {
    using CodecType = std::string;
    static SerializableValue ToValue(const std::optional<std::string>& member) {
        return member ? SerializableValue(*member) : SerializableValue();
    }
    static std::optional<std::string> FromValue(const SerializableValue& value) {
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        return MemberValue<std::string>::FromValue(value);
    }
};

template <class U>
constexpr void RequireSerializable() {
    static_assert(
        kIsSerializableType<typename MemberValue<U>::CodecType>,
        "a persistable member must have one of the codec's nineteen types (or be an optional text)");
}

}  // namespace toolkit

/// Registers the members of component type T, in a static DescribeMembers(MemberList<T>&) of T:
///     members.Field("_totalCoins", &PlayerCoinManager::_totalCoins);
/// Fields may be instance or static, of any visibility (DescribeMembers sits inside the class);
/// properties take a getter and a setter (member functions or callables on T). A text that can be
/// absent is a std::optional<std::string>, so that a stored null marker stays absent.
template <class T>
class MemberList {
public:
    template <class U>
    MemberList& Field(std::string name, U T::*field) {
        toolkit::RequireSerializable<U>();
        using Value = toolkit::MemberValue<U>;
        table_.Add(
            {std::move(name), MemberKind::Field, &typeid(typename Value::CodecType),
             [field](const engine::Component& c) { return Value::ToValue(static_cast<const T&>(c).*field); },
             [field](engine::Component& c, const SerializableValue& v) {
                 static_cast<T&>(c).*field = Value::FromValue(v);
             }});
        return *this;
    }

    template <class U>
    MemberList& Field(std::string name, U* staticField) {
        toolkit::RequireSerializable<U>();
        using Value = toolkit::MemberValue<U>;
        table_.Add({std::move(name), MemberKind::Field, &typeid(typename Value::CodecType),
                    [staticField](const engine::Component&) { return Value::ToValue(*staticField); },
                    [staticField](engine::Component&, const SerializableValue& v) {
                        *staticField = Value::FromValue(v);
                    }});
        return *this;
    }

    template <class Get, class Set>
    MemberList& Property(std::string name, Get getter, Set setter) {
        using U = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        toolkit::RequireSerializable<U>();
        static_assert(std::is_invocable_v<Set, T&, const U&>, "the setter must take the getter's type");
        using Value = toolkit::MemberValue<U>;
        table_.Add({std::move(name), MemberKind::Property, &typeid(typename Value::CodecType),
                    [getter](const engine::Component& c) {
                        return Value::ToValue(std::invoke(getter, static_cast<const T&>(c)));
                    },
                    [setter](engine::Component& c, const SerializableValue& v) {
                        std::invoke(setter, static_cast<T&>(c), Value::FromValue(v));
                    }});
        return *this;
    }

    /// Adds another type's members after these (a base class's).
    MemberList& Append(const MemberTable& inherited) {
        table_.Append(inherited);
        return *this;
    }

    MemberTable Build() && { return std::move(table_); }

private:
    MemberTable table_;
};
