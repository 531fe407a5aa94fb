/*
 * Builds the one id table on first use, whatever the static initialisation order.
 */
#include "engine/core/Object.h"

namespace engine {

SlotTable<Object, ObjectId>& ObjectRegistry::Table() {
    static SlotTable<Object, ObjectId> table;
    return table;
}

}  // namespace engine
