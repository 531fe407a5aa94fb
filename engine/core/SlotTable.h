#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Resolves ids (index plus generation, generation 0 null) to live pointers: the scheme behind
/// object handles and tween handles. A freed slot's generation moves on, so old ids read as gone.
/// Id is any struct with uint32_t `index` and `generation`.
template <class T, class Id>
class SlotTable {
public:
    SlotTable() : slots_(1) {}  // slot 0 stays unused so a zeroed id never resolves

    Id Register(T* item) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[index].item = item;
        return {index, slots_[index].generation};
    }

    void Unregister(Id id) {
        if (id.index == 0 || id.index >= slots_.size() || slots_[id.index].generation != id.generation)
            return;
        Slot& slot = slots_[id.index];
        slot.item = nullptr;
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(id.index);
    }

    T* Resolve(Id id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.item : nullptr;
    }

private:
    struct Slot {
        T* item = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
