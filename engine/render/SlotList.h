#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A dense list of pointers where each item keeps its own index, so removal is a swap-and-pop.
/// Slot is the item's index member; kNone marks an item that is not listed.
template <class T, uint32_t T::*Slot>
class SlotList {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    void Add(T& item) {
        if (item.*Slot != kNone) return;
        item.*Slot = static_cast<uint32_t>(items_.size());
        items_.push_back(&item);
    }
    void Remove(T& item) {
        const uint32_t index = item.*Slot;
        if (index == kNone) return;
        items_[index] = items_.back();
        items_[index]->*Slot = index;
        items_.pop_back();
        item.*Slot = kNone;
    }
    /// Calls keep on every item in order and drops those it returns false for; the rest keep their order.
    template <class F>
    void KeepIf(F&& keep) {
        size_t kept = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            T* item = items_[i];
            if (!keep(*item)) {
                item->*Slot = kNone;
                continue;
            }
            item->*Slot = static_cast<uint32_t>(kept);
            items_[kept++] = item;
        }
        items_.resize(kept);
    }
    const std::vector<T*>& items() const { return items_; }
    size_t size() const { return items_.size(); }

private:
    std::vector<T*> items_;
};

}  // namespace engine
