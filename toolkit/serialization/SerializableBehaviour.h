#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/store/KeyValueStore.h"
#include "toolkit/serialization/ISerializable.h"
#include "toolkit/serialization/MemberTable.h"
#include "toolkit/serialization/StoredEntry.h"

/// Base of components whose chosen members persist between runs, as one text entry in the current
/// key-value store. The settings name the key and the members; members are found by name in the
/// component type's MemberTable: its own DescribeMembers, then the five built-in properties
/// Position, LocalPosition, Rotation, LocalRotation and LocalScale of its transform.
///
/// A subclass overrides Members() with `return MembersOf<Self>();` (SerializableSingleBehaviour
/// does it itself). A subclass that overrides Awake or Start calls these first, in a public section.
/// Failures throw SerializationException, or the codec's error for a stored text that cannot be read.
class SerializableBehaviour : public engine::Component, public ISerializable {
public:
    struct SerializationSettings {
        std::string _storeKey;
        std::vector<std::string> _statesNames;  // written in this order
        bool _loadOnAwake = false;

        const std::string& StoreKey() const { return _storeKey; }
        const std::vector<std::string>& StatesNames() const { return _statesNames; }
        bool LoadOnAwake() const { return _loadOnAwake; }
    };

    static constexpr char KeySeparator = toolkit::kKeySeparator;
    static constexpr char EndingSeparator = toolkit::kEndingSeparator;
    /// Appended to the key of an entry that could not be read, for the copy kept of it (the store's own).
    static constexpr std::string_view kUnreadableCopySuffix = engine::KeyValueStore::kUnreadableCopySuffix;

    /// Configured in the scene; every operation fails without it.
    std::optional<SerializationSettings> _settings;

    bool IsSaved() const override { return _isSaved; }
    bool IsLoaded() const override { return _isLoaded; }
    /// False without an entry; else whether every stored member equals its current value as the
    /// codec compares them (listed members missing from the entry are not looked at).
    bool IsSynchronized() const override;
    /// Replaces the entry with every listed member, in order. Nothing is stored when a member fails,
    /// or when a name or value text holds '!' or ';' (the entry could not be read back).
    void Save(bool updateStorage) override;
    /// Assigns the stored members, after all of them decoded; an entry that cannot be read changes
    /// nothing, is copied under StoreKey + kUnreadableCopySuffix (so a later save cannot wipe it out)
    /// and the failure is raised. No entry: nothing changes, and the load still counts.
    void Load() override;
    bool HasSavedData() const;

    /// Loads when the settings ask for it.
    void Awake() override;
    /// Delivers the events of loads and saves done before it, load first.
    void Start() override;

    /// The concrete type's members.
    virtual const MemberTable& Members() const;

protected:
    /// The table of T: T::DescribeMembers(MemberList<T>&) if it has one, then the built-ins.
    template <class T>
    static const MemberTable& MembersOf();

private:
    using StateList = std::vector<std::pair<std::string, SerializableValue>>;

    static const MemberTable& BuiltInMembers();
    const SerializationSettings& Settings() const;
    const MemberInfo& FindMember(std::string_view name) const;
    StateList GetStatesDictionaryByNames() const;
    /// The decoded items of an entry, in order; names that match no member are skipped.
    StateList ReadEntry(std::string_view entry) const;
    void KeepUnreadableCopy(const std::exception& reason) const;

    bool _startCalled = false;
    bool _invokeLoadEventOnStart = false;
    bool _invokeSaveEventOnStart = false;
    bool _isLoaded = false;
    bool _isSaved = false;
};

template <class T>
const MemberTable& SerializableBehaviour::MembersOf() {
    static const MemberTable table = [] {
        MemberList<T> members;
        if constexpr (requires { T::DescribeMembers(members); }) T::DescribeMembers(members);
        members.Append(BuiltInMembers());
        return std::move(members).Build();
    }();
    return table;
}
