#include "engine/core/Object.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::slots() {
    static std::vector<Slot> table(1);  // slot 0 stays unused so a zeroed id never resolves
    return table;
}

std::vector<uint32_t>& ObjectRegistry::freeSlots() {
    static std::vector<uint32_t> list;
    return list;
}

ObjectId ObjectRegistry::Register(Object* object) {
    auto& table = slots();
    auto& free = freeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.size());
        table.emplace_back();
    }
    table[index].object = object;
    return {index, table[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& table = slots();
    if (id.index == 0 || id.index >= table.size() || table[id.index].generation != id.generation) return;
    Slot& slot = table[id.index];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots().push_back(id.index);
}

}  // namespace engine
