#pragma once

namespace engine {

class Scene;

/// A scene-wide service that the frame loop calls at fixed points (physics, tweens, drawing).
/// The core knows none of them by type; each is created on first use through Scene::System<T>().
class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    /// Once per fixed step, after the FixedUpdate pass (physics steps and reports contacts here).
    virtual void FixedStep(float /*step*/) {}
    /// After the fixed steps, before the Update pass (the UI turns the pointer into clicks here, so
    /// what a click changes is seen by this frame's Update).
    virtual void BeforeUpdate() {}
    /// After Update and the routines, before LateUpdate (tweens and timers run here).
    virtual void AfterUpdate() {}
    /// After LateUpdate (drawing).
    virtual void Draw() {}
    /// Whether the time of this system's Draw hook is physics work (filing what the frame changed) in a
    /// frame's cost.
    virtual bool DrawIsPhysics() const { return false; }

protected:
    Scene& scene_;
};

}  // namespace engine
