#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

using SubscriptionId = uint64_t;

/// Multicast event. Subscribing or unsubscribing while it is being raised is safe: a removal takes
/// effect at once, an addition is first called on the next raise. A subscription tied to an owner
/// is released when the owner is destroyed, so no callback ever reaches a destroyed component.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    SubscriptionId Subscribe(Callback callback) { return Add(ObjectId{}, std::move(callback)); }
    SubscriptionId Subscribe(const Object& owner, Callback callback) {
        return Add(owner.id(), std::move(callback));
    }
    template <class C>
    SubscriptionId Subscribe(C* owner, void (C::*method)(Args...)) {
        return Add(owner->id(), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(SubscriptionId id) {
        for (Entry& entry : entries_) {
            if (entry.id == id && entry.live) {
                entry.live = false;
                needsCompaction_ = true;
            }
        }
        CompactIfIdle();
    }
    void Clear() {
        for (Entry& entry : entries_) entry.live = false;
        needsCompaction_ = true;
        CompactIfIdle();
    }

    void Raise(Args... args) {
        ++raiseDepth_;
        // Entries are in a deque: additions during the raise never move the callback being run.
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = entries_[i];
            if (!entry.live) continue;
            if (!entry.owner.IsNull() && ObjectRegistry::Resolve(entry.owner) == nullptr) {
                entry.live = false;
                needsCompaction_ = true;
                continue;
            }
            entry.callback(args...);
        }
        --raiseDepth_;
        CompactIfIdle();
    }
    void operator()(Args... args) { Raise(std::move(args)...); }

    /// Live subscriptions whose owner (if any) still exists.
    size_t SubscriberCount() const {
        size_t n = 0;
        for (const Entry& entry : entries_)
            if (entry.live && (entry.owner.IsNull() || ObjectRegistry::Resolve(entry.owner))) ++n;
        return n;
    }

private:
    struct Entry {
        SubscriptionId id;
        ObjectId owner;
        Callback callback;
        bool live;
    };

    SubscriptionId Add(ObjectId owner, Callback callback) {
        const SubscriptionId id = ++nextId_;
        entries_.push_back(Entry{id, owner, std::move(callback), true});
        return id;
    }
    void CompactIfIdle() {
        if (raiseDepth_ > 0 || !needsCompaction_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.live; });
        needsCompaction_ = false;
    }

    std::deque<Entry> entries_;
    SubscriptionId nextId_ = 0;
    int raiseDepth_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace engine
