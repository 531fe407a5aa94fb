#pragma once

#include <ctime>

// The benchmark thread's own CPU time, in seconds: on a busy machine, what a run would take with the
// processor to itself, and a frame the scheduler paused is not charged for the wait.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
