#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

/// Owns the scene's running routines and resumes them once per frame after Update.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(Component& owner);
    void Tick();
    size_t count() const;

private:
    struct Entry {
        uint64_t id;
        Handle<Component> owner;
        Routine::Handle root;
        double deadline = 0.0;
        uint64_t resumeFrame = 0;  // NextFrame: the first frame whose pass may resume it
        bool running = false;
        bool stopped = false;
    };

    /// Resumes the innermost routine of the chain and keeps going through finished children and
    /// fresh ones until something waits. Returns false when the whole chain has ended.
    bool Resume(Entry& entry);
    bool Ready(const Entry& entry) const;
    void Finish(Entry& entry);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;  // Entry addresses stay put while routines start routines
    uint64_t nextId_ = 0;
};

}  // namespace engine
