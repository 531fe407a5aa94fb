/*
 * Owns the game objects and runs their frame. Sync is the centre: it compares a component's flags
 * with the callbacks it has had and makes those that are due, from Awake and OnEnable to
 * OnDisable. Building, activation and destruction change flags and then call it. Components
 * waiting for Awake, Start or destruction are queued as handles, so one that dies meanwhile reads
 * as empty. Callbacks may change the scene while it is being walked, so loops over changing lists
 * go by index and the pass lists keep holes until a pass ends.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

// ---- pass lists -------------------------------------------------------------------------------

void Scene::PassList::Add(Component* component, uint32_t& slot) {
    slot = static_cast<uint32_t>(items_.size());
    items_.push_back(component);
}

// The slot must be a listed one, which Unlist checks. The component forgets it at once, so it can
// be listed again at the end while the hole is still there.
void Scene::PassList::Remove(uint32_t& slot) {
    items_[slot] = nullptr;  // a hole; compacted after the pass so iteration order stays stable
    slot = Component::kNotListed;
    ++holes_;
}

template <class F>
void Scene::PassList::ForEach(F&& visit, FramePass pass) {
    // A depth and not a flag: a pass run from inside another must not compact the list under the
    // outer loop's index.
    ++iterating_;
    const size_t count = items_.size();  // components listed during the pass start next frame
    for (size_t i = 0; i < count; ++i)
        if (Component* c = items_[i]) visit(*c);
    --iterating_;
    if (iterating_ == 0 && holes_ > 0) Compact(pass);
}

void Scene::PassList::Compact(FramePass pass) {
    size_t out = 0;
    for (Component* c : items_) {
        if (!c) continue;
        // Each component finds its entry by this slot, so it must follow the move: with A, a hole
        // and C, C goes from slot 2 to 1. Writing in place works because out never overtakes the
        // entry being read.
        c->passSlot_[static_cast<size_t>(pass)] = static_cast<uint32_t>(out);
        items_[out++] = c;
    }
    items_.resize(out);
    holes_ = 0;
}

// ---- construction -----------------------------------------------------------------------------

Scene::Scene() : routines_(std::make_unique<RoutineScheduler>(time_)) {
    live_.push_back(this);
}

Scene::~Scene() {
    std::erase(live_, this);
    while (!roots_.empty()) DestroyImmediate(&roots_.back()->gameObject());
    // The scheduler has to outlive the objects, as destroying them stops their routines through
    // it.
    routines_.reset();
    // Systems go last and newest first: a system made later may use an earlier one.
    while (!systems_.empty()) {
        SceneSystem* last = systems_.back().get();
        // The type lookup lets go of the system before it is freed, so it never holds a dangling
        // pointer.
        std::erase_if(systemsByType_, [last](const auto& entry) { return entry.second == last; });
        systems_.pop_back();
    }
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    // The object's place in objects_, which removal uses to take it out without a search.
    ref.storageIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    ref.transform_.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&ref.transform_);
    // Set directly, without RefreshActivation, because a new object has no components or children
    // to tell.
    ref.activeInHierarchy_ = ref.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    return ref;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    // Counts nested builds: a template that instantiates others raises it further, and only the
    // outermost call flushes, once the whole tree stands and has its parent.
    ++buildDepth_;
    GameObject* root = nullptr;
    try {
        root = &prefab(*this);
    } catch (...) {
        // Without this the depth would stay above zero after a failed build, and components added
        // later would wait for an Awake that never comes.
        --buildDepth_;
        throw;
    }
    if (parent) root->transform().SetParent(parent, false);
    if (--buildDepth_ == 0) FlushAwake();
    return *root;
}

void Scene::OnComponentAttached(Component& component) {
    if (buildDepth_ > 0) {
        component.building_ = true;
        pendingAwake_.emplace_back(&component);
        return;
    }
    Sync(component);
}

void Scene::FlushAwake() {
    // Creation order; a creation step may build more, which joins the end of the list.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        // An Instantiate inside an Awake runs its own flush over the whole list and clears it,
        // which ends this loop too.
        Component* c = pendingAwake_[i].Get();
        if (!c) continue;
        c->building_ = false;
        Sync(*c);
    }
    pendingAwake_.clear();
}

// ---- activation -------------------------------------------------------------------------------

template <class F>
void Scene::Guard(Component& component, const char* callback, F&& call) {
    // One failing callback is logged and the frame goes on. Callers set their flags before the
    // call, so a component whose Awake threw counts as awoken and is not tried again.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + component.TypeName() + "." + callback + " on '" + component.name() +
                   "': " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in " + component.TypeName() + "." + callback + " on '" +
                   component.name() + "'");
    }
}

void Scene::RunGuarded(Component& component, const char* callback, const std::function<void()>& call) {
    Guard(component, callback, call);
}

// Safe to call repeatedly: when the flags already match, nothing happens. Each flag changes before
// its callback runs, so a callback that leads back here does not trigger itself again.
void Scene::Sync(Component& c) {
    GameObject& object = c.gameObject();
    const bool objectLive = object.activeInHierarchy_ && !c.building_ && !c.markedForDestroy_;
    if (objectLive && !c.awoken_) {
        c.awoken_ = true;
        Guard(c, "Awake", [&] { c.Awake(); });
    }
    // Worked out afresh, since Awake may have disabled the component, deactivated its object or
    // marked it for destruction.
    const bool shouldRun = c.awoken_ && c.enabled_ && object.activeInHierarchy_ && !c.markedForDestroy_;
    if (shouldRun && !c.entered_) {
        c.entered_ = true;
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
        if (!c.entered_) return;  // it disabled itself
        // A component with a Start joins the passes only after RunStarts has run it; others join
        // now. The pendingStart_ flag keeps one that is switched off and on before then from being
        // queued twice.
        if (!c.started_ && (c.callbacks_ & Component::kStartBit)) {
            if (!c.pendingStart_) {
                c.pendingStart_ = true;
                pendingStart_.emplace_back(&c);
            }
        } else {
            c.started_ = true;
            List(c);
        }
    } else if (!shouldRun && c.entered_) {
        c.entered_ = false;
        // Leaves the passes before OnDisable, so a pass under way skips it from here on.
        Unlist(c);
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Scene::RefreshActivation(GameObject& object) {
    Transform* parent = object.transform_.parent_;
    const bool active = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // An unchanged result ends the walk, as descendants depend on this object only through it. A
    // child with its own activeSelf off therefore stays off, and its subtree is not visited, when
    // the parent is switched on.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Sync does not stop routines itself, so this must be done here.
        if (!active) routines_->StopAllOf(c);  // routines end with their object's activity
        Sync(c);
    }
    for (size_t i = 0; i < object.transform_.children_.size(); ++i)
        RefreshActivation(object.transform_.children_[i]->gameObject());
}

void Scene::List(Component& c) {
    // Bit p of callbacks_ stands for pass p, so a component enters just the passes it overrides.
    // The slot check makes listing twice harmless.
    for (size_t p = 0; p < passes_.size(); ++p)
        if ((c.callbacks_ & (1u << p)) && c.passSlot_[p] == Component::kNotListed)
            passes_[p].Add(&c, c.passSlot_[p]);
}

void Scene::Unlist(Component& c) {
    for (size_t p = 0; p < passes_.size(); ++p)
        if (c.passSlot_[p] != Component::kNotListed) passes_[p].Remove(c.passSlot_[p]);
}

size_t Scene::PassSize(FramePass pass) const {
    return passes_[static_cast<size_t>(pass)].size();
}

// ---- destruction ------------------------------------------------------------------------------

void Scene::Destroy(GameObject* object) {
    // The object stays in the scene until FlushDestroyed; the mark keeps a second request from
    // queueing it again.
    if (!object || !object->IsAlive() || object->markedForDestroy_) return;
    object->markedForDestroy_ = true;
    pendingDestroyObjects_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->markedForDestroy_) return;
    component->markedForDestroy_ = true;
    pendingDestroyComponents_.emplace_back(component);
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    // The object is not marked yet, so until its time comes it can still be destroyed earlier; its
    // handle then reads as empty and the timed request does nothing.
    if (!object || !object->IsAlive()) return;
    timedDestroy_.push(
        {time_.timeAsDouble() + delaySeconds, timedDestroyCount_++, Handle<GameObject>(object)});
}

void Scene::DestroyImmediate(Component* component) {
    if (!component || !component->IsAlive()) return;
    Component& c = *component;
    // The mark is what makes Sync see a component that should not run, and so call OnDisable.
    c.markedForDestroy_ = true;
    routines_->StopAllOf(c);
    Sync(c);  // OnDisable if it was running
    if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    // Released after OnDestroy, so handles still reach the component during its last callback and
    // read as empty afterwards.
    c.ReleaseId();
    GameObject& object = c.gameObject();
    auto& list = object.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        const auto index = static_cast<size_t>(it - list.begin());
        list.erase(it);
        // Later components moved down by one, so what the object remembers about them by index is
        // out of date.
        object.ComponentsChanged(index);
    }
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // Pre-order list of the subtree, on the kept list (an OnDestroy that destroys more stacks its own subtree
    // above this one and takes it off again): every component is disabled first, then destroyed.
    const size_t first = subtree_.size();
    subtree_.push_back(object);
    for (size_t i = first; i < subtree_.size(); ++i)
        for (Transform* child : subtree_[i]->transform_.children_) subtree_.push_back(&child->gameObject());
    const size_t end = subtree_.size();

    for (size_t k = first; k < end; ++k) {
        // Read by index each time, because a nested destruction in a callback may make subtree_
        // grow and move.
        GameObject* o = subtree_[k];
        o->markedForDestroy_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            c.markedForDestroy_ = true;
            routines_->StopAllOf(c);
            Sync(c);
        }
    }
    // By now the whole subtree has been disabled, and no object in it is freed until the loop
    // below, so an OnDestroy can still reach its neighbours' objects.
    for (size_t k = first; k < end; ++k) {
        GameObject* o = subtree_[k];
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!c.IsAlive()) continue;
            if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
            c.ReleaseId();
        }
    }

    // Taken out of its parent's or the root list before the memory goes; the destructor's loop
    // over roots_ ends only because of this.
    std::erase(object->transform_.siblings(), &object->transform_);
    object->transform_.parent_ = nullptr;
    // Children before parents, so no freed object is reached through a parent pointer.
    for (size_t k = end; k-- > first;) {
        GameObject* o = subtree_[k];
        o->transform_.ReleaseId();
        o->ReleaseId();
        const size_t index = o->storageIndex_;
        // Swap and pop: removing index 1 of 5 moves the last object from 4 to 1 and corrects its
        // index. The doomed object is held until the end of the block, so its destructor runs when
        // the storage is consistent again.
        std::unique_ptr<GameObject> doomed = std::move(objects_[index]);
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->storageIndex_ = index;
        }
        objects_.pop_back();
    }
    // Drops only this call's part; an outer destruction's objects lie below first and stay.
    subtree_.resize(first);
}

void Scene::FlushDestroyed() {
    while (!timedDestroy_.empty() && timedDestroy_.top().time <= time_.timeAsDouble()) {
        // Expired requests join the ordinary queue and are carried out below, in the same flush.
        Destroy(timedDestroy_.top().object.Get());
        timedDestroy_.pop();
    }
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (!pendingDestroyComponents_.empty() || !pendingDestroyObjects_.empty()) {
        // Swapping lets callbacks queue more into the pending list while this one is walked, and
        // both buffers keep their memory for later frames.
        destroyingComponents_.swap(pendingDestroyComponents_);
        for (auto& handle : destroyingComponents_) DestroyImmediate(handle.Get());
        destroyingComponents_.clear();
        destroyingObjects_.swap(pendingDestroyObjects_);
        for (auto& handle : destroyingObjects_) DestroyImmediate(handle.Get());
        destroyingObjects_.clear();
    }
}

// ---- lookups ----------------------------------------------------------------------------------

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    auto first = [&](GameObject& o) {
        if (o.tag_ != tag) return true;
        found = &o;
        return false;
    };
    VisitAll(false, first);
    return found;
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    auto first = [&](GameObject& o) {
        if (o.name_ != name) return true;
        found = &o;
        return false;
    };
    VisitAll(false, first);
    return found;
}

// ---- the frame --------------------------------------------------------------------------------

void Scene::RunStarts() {
    // Components made inside a Start get theirs in the same frame.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        // A moved-from vector has no promised content, so it is cleared before Starts add to it.
        pendingStart_.clear();
        for (auto& handle : batch) {
            Component* c = handle.Get();
            if (!c) continue;
            // Cleared even when Start is skipped, so that Sync can queue the component again once
            // it is enabled.
            c->pendingStart_ = false;
            if (!c->entered_ || c->started_) continue;  // disabled before its first run: it waits
            c->started_ = true;
            Guard(*c, "Start", [&] { c->Start(); });
            // If Start disabled its own component, it is not listed here; started_ is set, so the
            // next enabling lists it straight from Sync.
            if (c->IsAlive() && c->entered_) List(*c);
        }
    }
}

template <class F>
void Scene::RunSystems(const char* hook, F&& call) {
    // By index: a hook may create a system (a first tween made from a contact callback).
    for (size_t i = 0; i < systems_.size(); ++i) {
        // Refers to the system itself, not its slot in the vector, which may move when the hook
        // adds one.
        SceneSystem& system = *systems_[i];
        try {
            call(system);
        } catch (const std::exception& e) {
            Log::Error("Exception in " + ShortTypeName(typeid(system)) + "." + hook + ": " + e.what());
        } catch (...) {
            Log::Error("Unknown exception in " + ShortTypeName(typeid(system)) + "." + hook);
        }
    }
}

template <class F>
void Scene::RunPass(FramePass pass, const char* callback, F&& call) {
    passes_[static_cast<size_t>(pass)].ForEach([&](Component& c) { Guard(c, callback, [&] { call(c); }); },
                                               pass);
}

namespace {

/// Splits a frame's CPU time into its parts, on the thread's own clock (time the thread spent waiting for the
/// processor is no part of the frame's cost); with no listener it reads no clock.
class FrameStopwatch {
public:
    explicit FrameStopwatch(bool running) : running_(running) {
        if (running_) mark_ = NowMs();
    }
    /// Adds the time since the last lap to the part.
    void Lap(double& part) {
        if (!running_) return;
        const double now = NowMs();
        // The next part is measured from the same reading, so no time falls between two laps: from
        // 10 to 12.5 ms adds 2.5, and counting goes on from 12.5.
        part += now - mark_;
        mark_ = now;
    }

private:
    static double NowMs() {
        timespec now{};
        if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) !=
            0)  // a platform without the thread's clock: real time
            return std::chrono::duration<double, std::milli>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5.
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    }
    bool running_;
    double mark_ = 0.0;
};

}  // namespace

void Scene::Tick(float realStep) {
    if (paused_) {
        TickPaused();
        return;
    }
    FrameCost cost;
    FrameStopwatch watch(costListener_ != nullptr);
    time_.BeginFrame(realStep);
    input_.BeginFrame();
    if (inputSource_) inputSource_->Pump(input_, time_.unscaledTimeAsDouble());
    // Before the passes, so a waiting component has its Start ahead of its first FixedUpdate or
    // Update.
    RunStarts();
    watch.Lap(cost.updateMs);

    // Runs as many fixed steps as the clock has due, possibly none. Exceptions from the callbacks
    // and systems are caught inside, so inFixedStep_ is reset after each step.
    while (time_.ConsumeFixedStep()) {
        time_.inFixedStep_ = true;
        RunPass(FramePass::FixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        RunSystems("FixedStep", [this](SceneSystem& s) { s.FixedStep(time_.fixedDeltaTime()); });
        time_.inFixedStep_ = false;
    }
    watch.Lap(cost.physicsMs);

    RunSystems("BeforeUpdate", [](SceneSystem& s) { s.BeforeUpdate(); });
    RunPass(FramePass::Update, "Update", [](Component& c) { c.Update(); });
    // Between Update and LateUpdate, so LateUpdate sees what the routines changed this frame.
    routines_->Tick();
    RunSystems("AfterUpdate", [](SceneSystem& s) { s.AfterUpdate(); });
    RunPass(FramePass::LateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    watch.Lap(cost.updateMs);
    RunSystems("Draw", [&](SceneSystem& s) {
        s.Draw();
        // Lapped after each system, so its drawing time goes to physics or drawing as the system
        // itself says.
        watch.Lap(s.DrawIsPhysics() ? cost.physicsMs : cost.drawingMs);
    });
    watch.Lap(cost.drawingMs);  // a hook that threw

    FlushDestroyed();
    watch.Lap(cost.updateMs);
    // Read before EndFrame, so the listener gets the time this frame ran at.
    const double gameTime = time_.timeAsDouble();
    const uint64_t frame = time_.frameCount() + 1;
    time_.EndFrame();
    if (costListener_) costListener_->FrameEnded(frame, gameTime, cost);
}

// Neither advances the clock nor runs Starts, fixed steps, component passes or routines. Input,
// BeforeUpdate, drawing and requested destruction go on, while timed destruction still ahead waits
// with the game clock.
void Scene::TickPaused() {
    input_.BeginFrame();
    if (inputSource_) inputSource_->Pump(input_, time_.unscaledTimeAsDouble());
    RunSystems("BeforeUpdate", [](SceneSystem& s) { s.BeforeUpdate(); });
    pausedFrame_.Raise();
    RunSystems("Draw", [](SceneSystem& s) { s.Draw(); });
    FlushDestroyed();
}

void Scene::Quit() {
    // Each call is guarded, so one that throws does not keep the remaining components from being
    // told.
    for (auto* c : FindObjectsOfType<Component>(true))
        Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

}  // namespace engine
