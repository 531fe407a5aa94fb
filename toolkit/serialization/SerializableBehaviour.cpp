/*
 * Stores a component's chosen members as one text entry in the key-value store and restores them
 * from it. Saving takes the names from the settings, reads each member through the member table,
 * converts the values to text and writes the joined entry; loading runs the other way. Both finish
 * all conversions before changing the store or the component. Completion events wait for Start if
 * the save or load came earlier.
 */
#include "toolkit/serialization/SerializableBehaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "toolkit/serialization/SerializationException.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

bool Contains(const std::vector<std::pair<std::string, SerializableValue>>& states, std::string_view name) {
    return std::any_of(states.begin(), states.end(), [&](const auto& s) { return s.first == name; });
}

bool HasSeparator(std::string_view text) {
    // find_first_of takes this array as a C string, so the final zero ends the list and is not
    // itself searched for.
    constexpr char separators[] = {SerializableBehaviour::KeySeparator,
                                   SerializableBehaviour::EndingSeparator, '\0'};
    return text.find_first_of(separators) != std::string_view::npos;
}

}  // namespace

// The table is built on the first call and shared by all instances, so the accessors receive the
// component as an argument instead of capturing one.
const MemberTable& SerializableBehaviour::BuiltInMembers() {
    static const MemberTable table = [] {
        using Self = SerializableBehaviour;
        MemberList<Self> members;
        // These names are written into stored entries. After a renaming, ReadEntry would skip the
        // values saved under the old name.
        members
            .Property(
                "Position", [](const Self& c) { return c.transform().position(); },
                [](Self& c, const Vector3& v) { c.transform().SetPosition(v); })
            .Property(
                "LocalPosition", [](const Self& c) { return c.transform().localPosition(); },
                [](Self& c, const Vector3& v) { c.transform().SetLocalPosition(v); })
            .Property(
                "Rotation", [](const Self& c) { return c.transform().rotation(); },
                [](Self& c, const Quaternion& q) { c.transform().SetRotation(q); })
            .Property(
                "LocalRotation", [](const Self& c) { return c.transform().localRotation(); },
                [](Self& c, const Quaternion& q) { c.transform().SetLocalRotation(q); })
            .Property(
                "LocalScale", [](const Self& c) { return c.transform().localScale(); },
                [](Self& c, const Vector3& v) { c.transform().SetLocalScale(v); });
        // Build can be called only on an rvalue, because it moves the table out of the list.
        return std::move(members).Build();
    }();
    return table;
}

const MemberTable& SerializableBehaviour::Members() const {
    return BuiltInMembers();
}

// Callers get a reference and need no null check; missing settings surface here as an exception.
const SerializableBehaviour::SerializationSettings& SerializableBehaviour::Settings() const {
    if (!_settings) throw SerializationException(*this, "Serialization settings not found.");
    return *_settings;
}

// For names that must exist. ReadEntry asks the table directly instead, because there an unknown
// name is acceptable.
const MemberInfo& SerializableBehaviour::FindMember(std::string_view name) const {
    if (const MemberInfo* member = Members().Find(name)) return *member;
    throw SerializationException(*this, "Serializable member '" + std::string(name) + "' not found.");
}

bool SerializableBehaviour::HasSavedData() const {
    const engine::KeyValueStore* store = engine::KeyValueStore::Current();
    // Read before the store is tested, so missing settings throw even when no store is open.
    const std::string& key = Settings().StoreKey();
    // A true result also means that a store is open, which Load and IsSynchronized rely on when
    // they use Current() without a check.
    return store && store->HasKey(key);
}

SerializableBehaviour::StateList SerializableBehaviour::GetStatesDictionaryByNames() const {
    StateList states;
    for (const std::string& name : Settings().StatesNames()) {
        // A name saved twice would make ReadEntry reject the whole entry on the next load.
        if (Contains(states, name))
            throw SerializationException(*this, "Member '" + name + "' is listed twice.");
        states.emplace_back(name, FindMember(name).get(*this));
    }
    return states;
}

// Decodes the entry without touching the component. Each text is read as the type the member has
// now, so a changed member type can make an older entry fail.
SerializableBehaviour::StateList SerializableBehaviour::ReadEntry(std::string_view entry) const {
    StateList states;
    for (const toolkit::StoredItem& item : toolkit::SplitStoredEntry(entry)) {
        const MemberInfo* member = Members().Find(item.name);
        // Skipping comes before decoding, so the leftover text of a removed member cannot fail the
        // load.
        if (!member) continue;  // a member that no longer exists
        SerializableValue value = SerializationUtils::FromStringToObject(*member->type, item.valueText);
        if (Contains(states, item.name))
            throw SerializationException(*this, "Member '" + std::string(item.name) + "' is stored twice.");
        states.emplace_back(std::string(item.name), std::move(value));
    }
    return states;
}

void SerializableBehaviour::Save(bool updateStorage) {
    // Values are collected and converted before the store is touched, so a missing member or
    // unusable text leaves the previous entry in place.
    const StateList states = GetStatesDictionaryByNames();
    std::string entry;
    for (const auto& [name, value] : states) {
        const std::string text = SerializationUtils::FromObjectToString(value);
        // The format has no escaping: such an item would make the whole entry unreadable.
        if (HasSeparator(name) || HasSeparator(text))
            throw SerializationException(*this, "Member '" + name +
                                                    "' cannot be stored: its name or text holds '" +
                                                    KeySeparator + "' or '" + EndingSeparator + "'.");
        toolkit::AppendStoredItem(entry, name, text);
    }

    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) throw SerializationException(*this, "No key-value store is open.");
    // A refused write throws before _isSaved is set or an event is raised.
    if (!store->SetString(Settings().StoreKey(), entry))
        throw SerializationException(*this,
                                     "The store did not take the entry '" + Settings().StoreKey() + "'.");
    // The entry is already durable; a failed flush only leaves the store's log longer, and it logs that
    // itself.
    if (updateStorage) (void)store->Flush();

    _isSaved = true;
    // Several saves before Start set the same flag and lead to one event there.
    if (_startCalled)
        SaveEvent.Raise();
    else
        _invokeSaveEventOnStart = true;
}

void SerializableBehaviour::Load() {
    // With no stored entry the members keep their current values, and the load still counts as
    // completed and raises its event.
    if (HasSavedData()) {
        const std::string entry = engine::KeyValueStore::Current()->GetString(Settings().StoreKey());
        // Declared outside the try block so that values are applied after it: an undecodable entry
        // changes no member, and a failing setter is not reported as an unreadable entry.
        StateList states;
        try {
            states = ReadEntry(entry);
        } catch (const std::exception& e) {
            // Hands the entry's key and the reason to the store before the error goes on to the
            // caller. _isLoaded stays as it was and no event is raised.
            KeepUnreadableCopy(e);
            throw;
        }
        for (const auto& [name, value] : states) FindMember(name).set(*this, value);
    }
    _isLoaded = true;
    if (_startCalled)
        LoadEvent.Raise();
    else
        _invokeLoadEventOnStart = true;
}

// Compares the members found in the stored entry; a listed member that the entry lacks does not
// affect the result. With nothing stored the answer is false, and an unreadable entry throws.
bool SerializableBehaviour::IsSynchronized() const {
    if (!HasSavedData()) return false;
    const StateList stored = ReadEntry(engine::KeyValueStore::Current()->GetString(Settings().StoreKey()));
    for (const auto& [name, value] : stored) {
        const MemberInfo& member = FindMember(name);
        if (!SerializationUtils::CompareValueWithSerializedValue(*member.type, member.get(*this), value))
            return false;
    }
    return true;
}

// Called from the catch block in Load, where HasSavedData has already shown that a store is open.
// The message names the component type, its object, the key and the cause.
void SerializableBehaviour::KeepUnreadableCopy(const std::exception& reason) const {
    const std::string& key = Settings().StoreKey();
    engine::KeyValueStore::Current()->KeepUnreadableCopy(key, TypeName() + " on '" + name() +
                                                                  "': the stored entry '" + key +
                                                                  "' cannot be read (" + reason.what() + ")");
}

void SerializableBehaviour::Awake() {
    // Missing settings are reported by the first Save or Load, not here.
    if (_settings && _settings->LoadOnAwake()) Load();
}

// Raises what earlier calls held back, load before save. Once _startCalled is set, Save and Load
// raise their events themselves.
void SerializableBehaviour::Start() {
    if (_invokeLoadEventOnStart) LoadEvent.Raise();
    if (_invokeSaveEventOnStart) SaveEvent.Raise();
    _startCalled = true;
}
