/*
 * Runs routines as chains of coroutine frames, each parent's promise pointing to the child it
 * awaits, with the innermost one being resumed. Start runs a new chain at once up to its first
 * wait; Tick later checks each wait and resumes the chains that are ready. Resume reports whether
 * the chain still waits, and its caller calls Finish when it does not. Finished entries keep their
 * place with an empty root until Compact removes them at the end of Tick.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The child is read before its parent's frame goes, since the promise lives in that frame.
// Destroying a parent does not destroy its child: awaiting moved the handle into the promise,
// which does not own it.
void DestroyChain(Routine::Handle root) {
    while (root) {
        Routine::Handle child = root.promise().child;
        root.destroy();
        root = child;
    }
}

Routine::Handle Innermost(Routine::Handle root) {
    while (root.promise().child) root = root.promise().child;
    return root;
}

Routine::Handle ParentOf(Routine::Handle root, Routine::Handle child) {
    for (Routine::Handle h = root; h; h = h.promise().child)
        if (h.promise().child == child) return h;
    return {};
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_)
        if (entry->root) DestroyChain(entry->root);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    // Incremented first, so the first id is 1 and 0 stays free to mean no routine.
    entry->id = ++nextId_;
    entry->owner = Handle<Component>(&owner);
    entry->root = routine.Release();
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    ++owner.routineCount_;
    const RoutineHandle handle{ref.id};
    // A routine that ends before its first wait is finished here, and the caller gets the empty
    // handle.
    if (!Resume(ref)) Finish(ref);
    return ref.root ? handle : RoutineHandle{};
}

bool RoutineScheduler::Resume(Entry& entry) {
    entry.running = true;
    Routine::Handle current = Innermost(entry.root);
    for (;;) {
        current.promise().started = true;
        current.resume();
        // The routine's own code called Stop or StopAllOf, which left the frames alone because
        // they were running; returning false lets the caller finish the chain.
        if (entry.stopped) break;
        // Checked before done(), as a routine that threw is done as well. The error is not passed
        // to an awaiting parent: it is logged and the whole chain ends.
        if (auto error = current.promise().error) {
            Component* owner = entry.owner.Get();
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("Exception in routine of " +
                           (owner ? owner->TypeName() + " on '" + owner->name() + "'"
                                  : std::string("a destroyed component")) +
                           ": " + e.what());
            } catch (...) {
                Log::Error("Unknown exception in a routine");
            }
            entry.stopped = true;
            break;
        }
        if (current.done()) {
            if (current == entry.root) break;
            Routine::Handle parent = ParentOf(entry.root, current);
            current.destroy();
            // Cleared so that Innermost cannot reach the destroyed frame.
            parent.promise().child = {};
            current = parent;  // the awaiting routine goes on in the same pass
            continue;
        }
        const RoutineWait& wait = current.promise().wait;
        if (wait.kind == RoutineWait::Kind::Child) {
            current = current.promise().child;  // a nested routine runs at once to its first wait
            continue;
        }
        // Suspended during a frame (from Start, Update or this very pass), it waits for the next one;
        // suspended between frames, the next frame is the one about to run.
        if (wait.kind == RoutineWait::Kind::NextFrame)
            entry.resumeFrame = time_.frameCount() + (time_.inFrame() ? 1 : 0);
        // The deadline is fixed at the moment of suspension: waiting 0.5 seconds from game time
        // 2.0 gives 2.5, and the first pass at or after that resumes it.
        if (wait.kind == RoutineWait::Kind::GameSeconds) entry.deadline = time_.timeAsDouble() + wait.seconds;
        if (wait.kind == RoutineWait::Kind::RealSeconds)
            entry.deadline = time_.unscaledTimeAsDouble() + wait.seconds;
        entry.running = false;
        return true;
    }
    entry.running = false;
    return false;
}

bool RoutineScheduler::Ready(const Entry& entry) const {
    const RoutineWait& wait = Innermost(entry.root).promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return time_.frameCount() >= entry.resumeFrame;
        case RoutineWait::Kind::GameSeconds:
            return time_.timeAsDouble() >= entry.deadline;
        case RoutineWait::Kind::RealSeconds:
            return time_.unscaledTimeAsDouble() >= entry.deadline;
        case RoutineWait::Kind::Condition:
            return !wait.keepWaiting || !wait.keepWaiting();
        case RoutineWait::Kind::Child:
            // Not met on a waiting chain, as Resume goes down into a child at once and the
            // innermost routine waits for something else.
            return false;
    }
    return false;
}

void RoutineScheduler::Finish(Entry& entry) {
    // An empty root marks an entry already finished, so a second call neither destroys frames
    // twice nor lowers the owner's count again.
    if (!entry.root) return;
    DestroyChain(entry.root);
    entry.root = {};
    entry.stopped = true;
    if (Component* owner = entry.owner.Get()) --owner->routineCount_;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& entry : entries_) {
        if (entry->id != handle.id || !entry->root) continue;
        entry->stopped = true;
        if (!entry->running) Finish(*entry);  // a routine stopping itself is finished when it suspends
    }
}

void RoutineScheduler::StopAllOf(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& entry : entries_) {
        // Owners are matched through their handle, so this must run before the owner's id is
        // released.
        if (!entry->root || entry->owner.Get() != &owner) continue;
        entry->stopped = true;
        if (!entry->running) Finish(*entry);
    }
}

void RoutineScheduler::Tick() {
    const size_t count = entries_.size();  // routines started during this pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        // Entries are allocated one by one, so this reference holds even when a resumed routine
        // starts another and the vector grows.
        Entry& entry = *entries_[i];
        if (!entry.root) continue;
        if (entry.stopped || !entry.owner) {
            Finish(entry);
            continue;
        }
        if (!Ready(entry)) continue;
        if (!Resume(entry)) Finish(entry);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->root; });
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->root; }));
}

}  // namespace engine
