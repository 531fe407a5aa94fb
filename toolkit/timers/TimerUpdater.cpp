#include "toolkit/timers/TimerUpdater.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace TessikGames {

namespace {
constexpr size_t kInitialCapacity = 5;
}

TimerUpdater::TimerUpdater() {
    _timers.reserve(kInitialCapacity);
    _removeTimerRequests.reserve(kInitialCapacity);
}

void TimerUpdater::RegisterTimer(std::shared_ptr<TessikTimer> timer) {
    _timers.push_back({std::move(timer), _nextOrder++});
}

void TimerUpdater::UnregisterTimer(const TessikTimer& timer) {
    _removeTimerRequests.push_back({&timer, _nextOrder++});
}

void TimerUpdater::Update() {
    // A request only takes a registration older than itself: a timer restarted after it completed
    // (or stopped and started again) keeps its new registration.
    for (const RemovalRequest& request : _removeTimerRequests) {
        auto it = std::find_if(_timers.begin(), _timers.end(), [&](const Registration& r) {
            return r.timer.get() == request.timer && r.order < request.order;
        });
        if (it != _timers.end()) _timers.erase(it);
    }
    _removeTimerRequests.clear();

    const float gameDelta = time().deltaTime();
    const float realDelta = time().unscaledDeltaTime();
    const size_t count = _timers.size();  // timers registered during the pass start next frame
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TessikTimer> timer = _timers[i].timer;  // the list may grow under the callbacks
        timer->Update(timer->IsTimeScaleIndependent() ? realDelta : gameDelta);
    }
}

}  // namespace TessikGames
