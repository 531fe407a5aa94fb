/*
 * Runs a timer as a small state machine: ticks wait out a delay, pass through an interval, then
 * either step back one interval for a repeat or finish. Start hands the timer to the scene's
 * TimerUpdater, whose calls to Update drive Step, which moves the flags and fires the callbacks.
 * Stopping, restarting and finishing queue a removal with that updater, and the removal must be
 * queued before any new registration or it would cancel that one too.
 */
#include "toolkit/timers/TessikTimer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "toolkit/timers/TimerUpdater.h"

namespace TessikGames {
namespace {

// Calling an empty std::function throws, so a slot that was never set is skipped.
void Call(const TessikTimer::Callback& callback) {
    if (callback) callback();
}

}  // namespace

// Passkey is private to the class, so outside code cannot use the public constructor that
// make_shared needs. This keeps every timer under a shared pointer, without which shared_from_this
// in Start would throw.
std::shared_ptr<TessikTimer> TessikTimer::Make(float interval, float delay, int repeatCount,
                                               float updateEventInterval, bool isTimeScaleIndependent) {
    return std::make_shared<TessikTimer>(Passkey{}, interval, delay, repeatCount, updateEventInterval,
                                         isTimeScaleIndependent);
}

std::shared_ptr<TessikTimer> TessikTimer::Create(float interval, float delay, int repeatCount, bool autoStart,
                                                 float updateEventInterval) {
    auto timer = Make(interval, delay, repeatCount, updateEventInterval);
    if (autoStart) timer->Start();
    return timer;
}

std::shared_ptr<TessikTimer> TessikTimer::Create(float interval) {
    return Make(interval, 0.0f);
}

std::shared_ptr<TessikTimer> TessikTimer::DelayedCallback(float delay, Callback callback,
                                                          bool isTimeScaleIndependent) {
    // With a zero interval, completion comes one tick after the delay is crossed. For delay 1 and
    // ticks of 0.4, the third tick (0.8 to 1.2) ends the delay and the fourth, starting at 1.2,
    // runs the callback.
    auto timer = Make(0.0f, delay, 0, 0.0f, isTimeScaleIndependent);
    timer->OnComplete(std::move(callback)).Start();
    return timer;
}

TessikTimer::TessikTimer(Passkey, float interval, float delay, int repeatCount, float updateEventInterval,
                         bool isTimeScaleIndependent)
    : _interval(interval),
      _delay(delay),
      _repeatCount(repeatCount),
      _isTimeScaleIndependent(isTimeScaleIndependent),
      _updateEventInterval(updateEventInterval),
      _currentRepeatCount(repeatCount) {}

TessikTimer& TessikTimer::SetDelay(float delay) {
    _delay = delay;
    return *this;
}

TessikTimer& TessikTimer::SetInterval(float interval) {
    _interval = interval;
    return *this;
}

TessikTimer& TessikTimer::SetTimeScaleIndependent(bool isTimeScaleIndependent) {
    _isTimeScaleIndependent = isTimeScaleIndependent;
    return *this;
}

TessikTimer& TessikTimer::SetRepeatCount(int repeatCount) {
    _repeatCount = repeatCount;
    return *this;
}

TessikTimer& TessikTimer::OnDelayComplete(Callback callback) {
    _delayCompleteCallback = std::move(callback);
    return *this;
}

TessikTimer& TessikTimer::OnComplete(Callback callback) {
    _timerCompleteCallback = std::move(callback);
    return *this;
}

TessikTimer& TessikTimer::OnRepeatStepComplete(Callback callback) {
    _repeatStepCompleteCallback = std::move(callback);
    return *this;
}

TessikTimer& TessikTimer::OnUpdate(Callback callback) {
    _timerUpdateCallback = std::move(callback);
    return *this;
}

TessikTimer& TessikTimer::Start() {
    // Completion leaves _isStarted set, so a finished timer runs again only after Reset or Restart
    // has cleared both flags.
    if (_isCompleted || _isStarted) return *this;
    TimerUpdater* updater = TimerUpdater::Instance();
    if (!updater) {
        // The scene must hold one; without it the timer could never tick, so it is not marked started.
        engine::Log::Error("TessikTimer '" + _name + "' cannot start: the scene has no TimerUpdater");
        return *this;
    }
    _isStarted = true;
    _currentRepeatCount = _repeatCount;
    updater->RegisterTimer(shared_from_this());
    return *this;
}

TessikTimer& TessikTimer::Stop() {
    if (!_isStarted || _isCompleted) return *this;
    _isStarted = false;
    RequestRemoval();
    return *this;
}

TessikTimer& TessikTimer::Restart() {
    // Queued before Start so that the request is older than the new registration and removes only
    // the previous one. If there was none, the request matches nothing and is dropped.
    RequestRemoval();
    ClearState();
    return Start();
}

TessikTimer& TessikTimer::Reset() {
    RequestRemoval();
    ClearState();
    return *this;
}

void TessikTimer::Update(float deltaTime) {
    // The tick's time is added after the step, on top of any interval a repeat has just taken off;
    // once completed, the elapsed time stays frozen.
    Step(_elapsedTimeWithDelay, deltaTime);
    if (!_isCompleted) _elapsedTimeWithDelay += deltaTime;
}

void TessikTimer::Step(float e, float deltaTime) {
    // Each step looks at the elapsed time from before the tick.
    if (!_isDelayCompleted && 0.0f <= e && e <= _delay) {
        const float next = e + deltaTime;
        if (0.0f <= next && next <= _delay) return;
        _isDelayCompleted = true;
        Call(_delayCompleteCallback);
        return;
    }
    if (_delay <= e && e <= _delay + _interval) {
        // At most one call per tick, with the remainder kept so the average rate holds. With an
        // update interval of 0.5 and ticks of 0.2, the counter reaches 0.6 on the fourth tick,
        // fires and drops to 0.1.
        if (_lastUpdateCallElapsedTime >= _updateEventInterval) {
            _lastUpdateCallElapsedTime -= _updateEventInterval;
            Call(_timerUpdateCallback);
        }
        _lastUpdateCallElapsedTime += deltaTime;
        return;
    }
    // A count of 2 gives three runs: two repeat callbacks, then completion. The delay is not
    // repeated, because its flag stays set and the elapsed time stays above _delay: with delay 1
    // and interval 2, 3.1 goes back to 1.1.
    if (_currentRepeatCount == -1 || _currentRepeatCount > 0) {
        _elapsedTimeWithDelay -= _interval;  // the overshoot carries into the next run
        if (_currentRepeatCount != -1) --_currentRepeatCount;
        Call(_repeatStepCompleteCallback);
        return;
    }
    // The removal is queued and the flag set before the callback, so a Restart made inside the
    // callback registers later than this request and survives it.
    RequestRemoval();
    _isCompleted = true;
    Call(_timerCompleteCallback);
}

engine::Routine TessikTimer::WaitForDelayComplete() {
    const std::shared_ptr<TessikTimer> self = shared_from_this();  // alive while waited for
    bool passed = false;
    do {
        // Sampled before the suspension and tested after it, which gives the extra frame. A timer
        // stopped before its delay ends keeps the routine waiting.
        passed = self->_isDelayCompleted;
        co_await engine::NextFrame();
    } while (!passed);
}

engine::Routine TessikTimer::WaitForComplete() {
    const std::shared_ptr<TessikTimer> self = shared_from_this();
    bool done = false;
    do {
        done = self->_isCompleted || self->IsInfiniteRepeat();
        co_await engine::NextFrame();
    } while (!done);
}

float TessikTimer::ElapsedTimeWithDelay() const {
    return std::max(0.0f, _elapsedTimeWithDelay);
}

float TessikTimer::ElapsedTime() const {
    // Repeats subtract the interval, so this is the time within the current run, and 0 during the
    // delay.
    return std::max(0.0f, _elapsedTimeWithDelay - _delay);
}

float TessikTimer::NormalizedElapsedTime() const {
    const float elapsed = ElapsedTime();
    // 0 / 0 would be NaN for a zero interval before its delay has passed.
    if (_interval <= 0.0f) return elapsed > 0.0f ? 1.0f : 0.0f;
    return std::clamp(elapsed / _interval, 0.0f, 1.0f);
}

// Callbacks and configured values are kept; only the progress of the run is cleared.
void TessikTimer::ClearState() {
    _elapsedTimeWithDelay = 0.0f;
    _lastUpdateCallElapsedTime = 0.0f;
    _isDelayCompleted = false;
    _isCompleted = false;
    _isStarted = false;
    _currentRepeatCount = _repeatCount;
}

void TessikTimer::RequestRemoval() {
    if (TimerUpdater* updater = TimerUpdater::Instance()) updater->UnregisterTimer(*this);
}

}  // namespace TessikGames
