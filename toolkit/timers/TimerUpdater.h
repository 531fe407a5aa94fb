#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "toolkit/timers/TessikTimer.h"
#include "toolkit/utils/SingleInstance.h"

namespace TessikGames {

/// The scene's one timer driver: ticks every registered timer once per frame, on real time for
/// time-scale independent timers and on game time for the others. Removals wait for the start of
/// the next frame, and timers registered during a pass are first ticked in the next one, so
/// callbacks may start, stop, restart or create timers freely.
class TimerUpdater : public engine::Component {
public:
    static TimerUpdater* Instance() { return SingleInstance<TimerUpdater>::Get(); }
    static void SetActive(bool active) { SingleInstance<TimerUpdater>::SetActive(active); }

    TimerUpdater();

    /// Appends the timer (shared ownership until it is removed); no duplicate test, the timer's own
    /// state guards against double starts.
    void RegisterTimer(std::shared_ptr<TessikTimer> timer);
    /// Removes, at the start of the next frame, the registration the timer has now; a registration
    /// made after this call stays.
    void UnregisterTimer(const TessikTimer& timer);

    /// Registered timers, including those whose removal is still pending.
    size_t TimerCount() const { return _timers.size(); }

    void Awake() override { SingleInstance<TimerUpdater>::Register(*this); }
    void Update() override;
    void OnApplicationQuit() override { SingleInstance<TimerUpdater>::MarkQuitting(); }
    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

private:
    struct Registration {
        std::shared_ptr<TessikTimer> timer;
        uint64_t order;  // when it was registered
    };
    struct RemovalRequest {
        const TessikTimer* timer;
        uint64_t order;  // when it was asked for
    };

    std::vector<Registration> _timers;
    std::vector<RemovalRequest> _removeTimerRequests;
    uint64_t _nextOrder = 0;
};

}  // namespace TessikGames
