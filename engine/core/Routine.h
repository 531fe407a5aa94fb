#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

/// What a suspended routine waits for. The scheduler turns second counts into a deadline on the
/// clock it names the moment the routine suspends.
struct RoutineWait {
    enum class Kind : uint8_t { NextFrame, GameSeconds, RealSeconds, Condition, Child };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> keepWaiting;  // Condition: polled once per frame
};

/// A resumable routine: a C++20 coroutine started by a component (Component::StartRoutine).
/// Inside, `co_await` one of WaitForSeconds, WaitForSecondsRealtime, NextFrame, WaitUntil,
/// WaitWhile, Wait(condition-object) or another Routine (which runs to its end first).
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // a nested routine being awaited
        std::exception_ptr error;
        bool started = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine frame over to the caller (the scheduler), which then destroys it.
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept {
        parent.promise().child = Release();
        parent.promise().wait = {RoutineWait::Kind::Child, 0.0, {}};
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// Identifies a started routine; 0 means none. Stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of game time (stretched by the time scale).
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {{RoutineWait::Kind::GameSeconds, seconds, {}}};
}
/// Waits this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
/// Resumes in the next frame's routine pass.
inline detail::WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0.0, {}}};
}
/// Resumes in the first frame pass in which the predicate holds (checked once per frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Condition, 0.0, [p = std::move(predicate)] { return !p(); }}};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Condition, 0.0, std::move(predicate)}};
}
/// Waits on any object with `bool keepWaiting()`; it must outlive the wait (a temporary in the
/// co_await expression does).
template <class Condition>
requires requires(Condition& c) {
    { c.keepWaiting() } -> std::convertible_to<bool>;
}
detail::WaitAwaiter Wait(Condition& condition) {
    return {{RoutineWait::Kind::Condition, 0.0, [&condition] { return condition.keepWaiting(); }}};
}
template <class Condition>
requires requires(Condition& c) {
    { c.keepWaiting() } -> std::convertible_to<bool>;
}
detail::WaitAwaiter Wait(Condition&& condition) {
    return Wait(static_cast<Condition&>(condition));
}

}  // namespace engine
