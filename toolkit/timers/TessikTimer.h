#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace TessikGames {

/// A delay, then an interval, repeated a number of times or forever, with callbacks at the end of
/// the delay, during the run (throttled), at each repeat and at the end. Runs on game time, or on
/// real time when time-scale independent, ticked once per frame by the scene's TimerUpdater.
///
/// Always held by a shared pointer (Make, Create, DelayedCallback): the updater shares ownership of
/// a started timer, so one that its creator drops still runs to its end. Operations that return the
/// timer return the same object, for chaining.
class TessikTimer : public std::enable_shared_from_this<TessikTimer> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    using Callback = std::function<void()>;

    /// A timer that is not started; repeatCount -1 repeats forever. Seconds throughout.
    static std::shared_ptr<TessikTimer> Make(float interval, float delay, int repeatCount = 0,
                                             float updateEventInterval = 0.0f,
                                             bool isTimeScaleIndependent = false);
    /// A game-time timer, started at once when autoStart.
    static std::shared_ptr<TessikTimer> Create(float interval, float delay, int repeatCount = 0,
                                               bool autoStart = true, float updateEventInterval = 0.0f);
    /// A game-time timer with no delay, no repeats and update callbacks every tick; not started.
    static std::shared_ptr<TessikTimer> Create(float interval);
    /// A started one-shot: `callback` runs in the first tick that begins past `delay`.
    static std::shared_ptr<TessikTimer> DelayedCallback(float delay, Callback callback,
                                                        bool isTimeScaleIndependent = false);

    TessikTimer(Passkey, float interval, float delay, int repeatCount, float updateEventInterval,
                bool isTimeScaleIndependent);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // A new repeat count takes effect at the next Start, Restart or Reset.
    TessikTimer& SetDelay(float delay);
    TessikTimer& SetInterval(float interval);
    TessikTimer& SetTimeScaleIndependent(bool isTimeScaleIndependent);
    TessikTimer& SetRepeatCount(int repeatCount);

    // Each slot holds one callback; setting it replaces the previous one.
    TessikTimer& OnDelayComplete(Callback callback);
    TessikTimer& OnComplete(Callback callback);
    TessikTimer& OnRepeatStepComplete(Callback callback);
    TessikTimer& OnUpdate(Callback callback);

    /// Registers with the updater; nothing if completed or already started.
    TessikTimer& Start();
    /// Unregisters a running timer, keeping its elapsed time: a later Start goes on from there.
    TessikTimer& Stop();
    /// Clears all state and starts again from zero, delay included.
    TessikTimer& Restart();
    /// Clears all state; not started.
    TessikTimer& Reset();

    /// One tick; the updater calls it once per frame.
    void Update(float deltaTime);

    /// For `co_await`: finishes on the first frame after one that found the delay passed (at least one
    /// frame).
    engine::Routine WaitForDelayComplete();
    /// The same for completion; on a timer that repeats forever it finishes after one frame.
    engine::Routine WaitForComplete();

    float ElapsedTimeWithDelay() const;
    float ElapsedTime() const;
    /// ElapsedTime / interval in [0, 1]; with interval 0 it is 1 once the delay has passed.
    float NormalizedElapsedTime() const;
    bool IsStarted() const { return _isStarted; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsDelayCompleted() const { return _isDelayCompleted; }
    bool IsTimeScaleIndependent() const { return _isTimeScaleIndependent; }
    bool IsInfiniteRepeat() const { return _currentRepeatCount == -1; }

private:
    /// The four steps of a tick; the first that handles the tick ends it.
    void Step(float elapsed, float deltaTime);
    void ClearState();
    void RequestRemoval();

    std::string _name;
    float _interval;
    float _delay;
    int _repeatCount;
    bool _isTimeScaleIndependent;
    float _updateEventInterval;
    float _elapsedTimeWithDelay = 0.0f;  // minus one interval per repeat taken
    bool _isStarted = false;
    bool _isCompleted = false;
    bool _isDelayCompleted = false;
    Callback _delayCompleteCallback;
    Callback _timerCompleteCallback;
    Callback _repeatStepCompleteCallback;
    Callback _timerUpdateCallback;
    float _lastUpdateCallElapsedTime = 0.0f;
    int _currentRepeatCount;  // -1: forever
};

}  // namespace TessikGames
