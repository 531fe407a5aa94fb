#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realStep) {
    realStep = std::max(realStep, 0.0f);
    unscaledDeltaTime_ = realStep;
    unscaledTime_ += realStep;
    deltaTime_ = std::min(realStep, kMaximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    inFrame_ = true;
}

bool Time::ConsumeFixedStep() {
    // A hair of tolerance so that frames of exactly one step never drift into skipping one.
    if (fixedAccumulator_ + 1e-7 < fixedDeltaTime_) return false;
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - fixedDeltaTime_);
    return true;
}

}  // namespace engine
