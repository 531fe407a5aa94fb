#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"
#include "support/SceneHarness.h"
#include "toolkit/serialization/SerializableBehaviour.h"
#include "toolkit/serialization/SerializableSingleBehaviour.h"

namespace persistence_test {

using Settings = SerializableBehaviour::SerializationSettings;

/// A persistable component with one member of several kinds.
class Crate : public SerializableBehaviour {
public:
    int32_t _a = 0;
    int32_t _b = 0;
    float _ratio = 1.0f;
    std::string _label;
    std::optional<std::string> _nickname;  // a text that may be absent
    static inline int64_t _shared = 0;

    engine::Vector2 Offset() const { return _offset; }
    void SetOffset(const engine::Vector2& offset) { _offset = offset; }

    static void DescribeMembers(MemberList<Crate>& members) {
        members.Field("a", &Crate::_a)
            .Field("b", &Crate::_b)
            .Field("_ratio", &Crate::_ratio)
            .Field("_label", &Crate::_label)
            .Field("_nickname", &Crate::_nickname)
            .Field("_shared", &Crate::_shared)
            .Property("Offset", &Crate::Offset, &Crate::SetOffset);
    }
    const MemberTable& Members() const override { return MembersOf<Crate>(); }

private:
    engine::Vector2 _offset{0.0f};
};

/// Like the game's coin wallet: single-instance, and its own creation step skips the base one.
class Wallet : public SerializableSingleBehaviour<Wallet> {
public:
    int32_t _totalCoins = 0;
    int32_t _totalCoinsBuckup = -1;

    static void DescribeMembers(MemberList<Wallet>& members) {
        members.Field("_totalCoins", &Wallet::_totalCoins);
    }
    void Awake() override { _totalCoinsBuckup = _totalCoins; }
};

/// A scene and a store of their own, the store made current.
class PersistenceTest : public ::testing::Test {
protected:
    PersistenceTest() : store_(engine::KeyValueStore::Open(folder_.path())) {
        engine::KeyValueStore::SetCurrent(store_.get());
    }
    ~PersistenceTest() override { engine::KeyValueStore::SetCurrent(nullptr); }

    engine::KeyValueStore& store() { return *store_; }
    std::string Entry(const std::string& key) const { return store_->GetString(key); }
    void Put(const std::string& key, const std::string& text) { EXPECT_TRUE(store_->SetString(key, text)); }

    /// Builds an object holding a T whose settings (and fields) are set before its creation step.
    template <class T>
    T& Spawn(const std::string& name, std::optional<Settings> settings,
             std::function<void(T&)> configure = {}) {
        T* made = nullptr;
        h.scene().Instantiate([&](engine::Scene& scene) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateObject(name);
            made = &object.AddComponent<T>();
            made->_settings = std::move(settings);
            if (configure) configure(*made);
            return object;
        });
        return *made;
    }

    /// Records the component's events as "load" and "save", in order.
    void Listen(ISerializable& serializable, std::vector<std::string>& events) {
        serializable.LoadEvent.Subscribe([&events] { events.push_back("load"); });
        serializable.SaveEvent.Subscribe([&events] { events.push_back("save"); });
    }

    engine::store_test::TempFolder folder_;
    std::unique_ptr<engine::KeyValueStore> store_;
    testing_support::SceneHarness h;
};

}  // namespace persistence_test
