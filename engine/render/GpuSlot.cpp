/*
 * Ties GPU names to the context that made them; names from a context that has gone are forgotten
 * without a free.
 */
#include "engine/render/GpuSlot.h"

namespace engine {

void GpuSlot::Release() {
    if (context != 0 && context == liveContext_ && releaser_) releaser_(*this);
    names = {};
    context = 0;
}

void GpuSlot::SetLiveContext(uint32_t context, Releaser releaser) {
    liveContext_ = context;
    releaser_ = context ? releaser : nullptr;
}

}  // namespace engine
