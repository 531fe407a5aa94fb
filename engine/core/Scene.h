#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameCost.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"

namespace engine {

class RoutineScheduler;
class InputSource;

/// A template ("prefab"): builds an object tree in the scene and returns its root.
using Prefab = std::function<GameObject&(Scene&)>;

struct ScreenSize {
    int width = 540;
    int height = 960;
    float aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

/// Owns every game object and runs the frame. Frame order (Tick):
///   input → Start of new components → fixed steps (FixedUpdate, then systems: physics and its
///   contacts) → systems' BeforeUpdate (UI pointer events) → Update → routines → systems'
///   AfterUpdate (tweens, timers) → LateUpdate → systems' Draw → destruction of objects marked for it.
/// A paused frame runs only input → systems' BeforeUpdate (the overlay's pointer events) → the
/// pausedFrame listeners → systems' Draw → destruction: no clock moves and no component, routine,
/// tween or physics step runs, so a resumed game goes on exactly where it stopped.
class Scene {
public:
    Scene();
    ~Scene();
    /// The scene being played: the newest one still alive. Single-instance lookups search it.
    static Scene* Current() { return live_.empty() ? nullptr : live_.back(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Objects
    /// A new, active object. Outside a template build it is live at once.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Builds a template, then runs the creation steps of the new active objects in creation order.
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    /// Deferred to the end of the frame; children go with their parent.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    /// Destroys the object once this many seconds of game time have passed (then at the end of
    /// that frame). Costs nothing per frame while nothing is due.
    void Destroy(GameObject* object, float delaySeconds);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    /// Calls OnApplicationQuit on every component (the window is closing or the run ends).
    void Quit();

    const std::vector<Transform*>& roots() const { return roots_; }

    // Lookups, in a stable order: roots in order, each tree depth-first.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    /// First active object with this name.
    GameObject* Find(std::string_view name) const;

    // Frame
    /// Runs one frame that took realStep seconds of wall-clock time.
    void Tick(float realStep);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    InputState& input() { return input_; }
    const InputState& input() const { return input_; }
    /// Non-owning; pumped at the start of each frame. Null leaves the input state to the caller.
    void SetInputSource(InputSource* source) { inputSource_ = source; }
    ScreenSize& screen() { return screen_; }
    const ScreenSize& screen() const { return screen_; }
    /// Non-owning; while set, every frame is timed and the listener told its cost. Null stops the clock.
    void SetFrameCostListener(FrameCostListener* listener) { costListener_ = listener; }

    /// From the next frame on, frames are paused frames (or normal ones again).
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    /// Raised in every paused frame, after the overlay's pointer events: what listens for a way out.
    Event<>& pausedFrame() { return pausedFrame_; }

    /// The scene's system of type T, created on first use with (Scene&).
    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    /// Runs a component's callback as the frame does: what it throws is logged with the component and object
    /// name.
    void RunGuarded(Component& component, const char* callback, const std::function<void()>& call);

    /// Number of components visited per frame pass (benchmarks and tests read it).
    size_t PassSize(FramePass pass) const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    class PassList {
    public:
        void Add(Component* component, uint32_t& slot);
        void Remove(uint32_t& slot);
        template <class F>
        void ForEach(F&& visit, FramePass pass);
        size_t size() const { return items_.size() - holes_; }

    private:
        void Compact(FramePass pass);
        std::vector<Component*> items_;
        size_t holes_ = 0;
        int iterating_ = 0;
    };

    void OnComponentAttached(Component& component);
    /// Brings a component's callbacks in line with its state: Awake on the first activation of
    /// its object, then OnEnable/OnDisable and pass membership as enabled and activity change.
    void Sync(Component& component);
    /// Recomputes active-in-hierarchy for the object and its subtree, syncing what changed.
    void RefreshActivation(GameObject& object);
    void List(Component& component);
    void Unlist(Component& component);
    void RunStarts();
    void TickPaused();
    void FlushAwake();
    void FlushDestroyed();
    template <class F>
    void RunPass(FramePass pass, const char* callback, F&& call);
    /// Calls a hook on every system, logging what one throws so the frame goes on.
    template <class F>
    void RunSystems(const char* hook, F&& call);

    /// Runs a callback, logging what it throws with the component's type and object name.
    template <class F>
    void Guard(Component& component, const char* callback, F&& call);

    /// Every object depth first, parents before children, until visit returns false; nothing allocated, so a
    /// find costs no allocation in a frame.
    template <class F>
    void VisitAll(bool includeInactive, F& visit) const;
    /// The same from one transform down; false once visit has stopped the walk.
    template <class F>
    static bool VisitFrom(Transform& transform, bool includeInactive, F& visit);

    std::vector<std::unique_ptr<GameObject>> objects_;  // storage; order is not meaningful
    std::vector<Transform*> roots_;
    std::array<PassList, static_cast<size_t>(FramePass::Count)> passes_;
    std::vector<Handle<Component>> pendingAwake_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<GameObject>> pendingDestroyObjects_;
    std::vector<Handle<Component>> pendingDestroyComponents_;
    // The round FlushDestroyed works through, while OnDestroy queues more: both lists keep their room.
    std::vector<Handle<GameObject>> destroyingObjects_;
    std::vector<Handle<Component>> destroyingComponents_;
    std::vector<GameObject*> subtree_;  // what DestroyImmediate takes down, its room kept
    // Due at the same time, objects go in the order they were asked for: a heap alone pops equal times in an
    // order that depends on every other entry it ever held, so a burst's lifetime could reorder the bricks of
    // a blast leaving the physics world.
    struct TimedDestroy {
        double time;
        uint64_t order;
        Handle<GameObject> object;
        bool operator>(const TimedDestroy& other) const {
            return time != other.time ? time > other.time : order > other.order;
        }
    };
    uint64_t timedDestroyCount_ = 0;
    std::priority_queue<TimedDestroy, std::vector<TimedDestroy>, std::greater<>> timedDestroy_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, SceneSystem*> systemsByType_;
    Time time_;
    InputState input_;
    InputSource* inputSource_ = nullptr;
    FrameCostListener* costListener_ = nullptr;
    ScreenSize screen_;
    bool paused_ = false;
    Event<> pausedFrame_;
    int buildDepth_ = 0;
    static inline std::vector<Scene*> live_;  // in creation order
};

template <class F>
void Scene::VisitAll(bool includeInactive, F& visit) const {
    for (Transform* root : roots_)
        if (!VisitFrom(*root, includeInactive, visit)) return;
}

template <class F>
bool Scene::VisitFrom(Transform& transform, bool includeInactive, F& visit) {
    GameObject& object = transform.gameObject();
    if (!includeInactive && !object.activeInHierarchy()) return true;
    if (!visit(object)) return false;
    for (Transform* child : transform.children())
        if (!VisitFrom(*child, includeInactive, visit)) return false;
    return true;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    auto first = [&](GameObject& object) {
        for (size_t i = 0; i < object.components().size(); ++i)
            if (T* typed = object.template ComponentAt<T>(i)) {
                found = typed;
                return false;
            }
        return true;
    };
    VisitAll(includeInactive, first);
    return found;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    auto all = [&](GameObject& object) {
        for (size_t i = 0; i < object.components().size(); ++i)
            if (T* typed = object.template ComponentAt<T>(i)) found.push_back(typed);
        return true;
    };
    VisitAll(includeInactive, all);
    return found;
}

template <class T>
T& Scene::System() {
    if (auto it = systemsByType_.find(typeid(T)); it != systemsByType_.end())
        return static_cast<T&>(*it->second);
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    systems_.push_back(std::move(system));
    systemsByType_.emplace(typeid(T), &ref);
    return ref;
}

template <class T>
T* Scene::FindSystem() const {
    auto it = systemsByType_.find(typeid(T));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
