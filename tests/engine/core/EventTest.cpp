#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "support/SceneHarness.h"

namespace {

TEST(Events, RaiseWithoutSubscribersDoesNothing) {
    engine::Event<int> event;
    event.Raise(3);
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(Events, ChangesDuringRaiseAreNeverLost) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::SubscriptionId second = 0;
    event.Subscribe([&](int) {
        calls.push_back("first");
        event.Unsubscribe(second);  // removal takes effect at once
        event.Subscribe([&](int) { calls.push_back("added"); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Raise(2);
    // "first" adds another "added" each time; the one added during the first raise runs now.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(event.SubscriberCount(), 3u);
}

TEST(Events, SubscriptionIsReleasedWithItsOwner) {
    struct Listener : engine::Component {
        void OnValue(int v) { values.push_back(v); }
        std::vector<int> values;
    };
    testing_support::SceneHarness h;
    engine::Event<int> event;
    auto& listener = h.scene().CreateObject("listener").AddComponent<Listener>();
    event.Subscribe(&listener, &Listener::OnValue);
    event.Raise(7);
    EXPECT_EQ(listener.values, (std::vector<int>{7}));
    h.scene().DestroyImmediate(&listener.gameObject());
    event.Raise(8);  // would reach freed memory if the subscription outlived its owner (ASan)
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

}  // namespace
