#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/scene/GameScene.h"
#include "engine/input/InputState.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine
class MouseInputController;
class PlayerController;

/// Plays like a casual player through the pointer, as a finger would: taps through the menu and
/// the level-end panels, and throws from its character at the densest part of the wall (now and
/// then at the basket), with a little noise in aim and strength. It draws from a generator of its
/// own, seeded with the run's seed: a seeded run repeats exactly, and the game's own draws (the
/// bot's) are the same whether the autopilot plays or a recording of it is replayed.
class Autopilot final : public engine::InputSource {
public:
    Autopilot(engine::Scene& scene, const GameSceneRefs& refs, uint64_t seed = 0)
        : scene_(scene), player_(*refs.player), basket_(*refs.basket), pointer_(*refs.pointer), random_(seed) {}

    void Pump(engine::InputState& state, double unscaledTime) override;

private:
    enum class Step { Idle, Holding, Dragging };

    struct Target {
        glm::vec3 point{0.0f};
        /// Dropped in from above (the basket), rather than thrown straight at.
        bool lob = false;
    };

    /// Where to aim: a standing brick with the most standing neighbours, or the basket.
    Target ChooseTarget();
    /// The drag (joystick units) that throws from `from` to the target: a direct throw, or a lob.
    glm::vec3 DragFor(const glm::vec3& from, const Target& target);
    glm::vec2 ToScreen(const glm::vec3& world) const;
    /// Where to press for a drag of `dragPixels`: on the character when both ends of the drag are
    /// clear of the interface (a press on a button would press it too), else the first clear spot
    /// on the way to the screen's middle.
    glm::vec2 PressPoint(const glm::vec2& onCharacter, const glm::vec2& dragPixels);
    bool ClearOfInterface(const glm::vec2& screenPoint);
    /// Uniform in [min, max].
    float Range(float min, float max);
    bool AnyPanelShown() const;

    engine::Scene& scene_;
    const PlayerController& player_;
    const engine::Transform& basket_;
    const MouseInputController& pointer_;
    std::mt19937_64 random_;
    Step step_ = Step::Idle;
    double nextAt_ = 0.5;
    int dragFrame_ = 0;
    glm::vec3 drag_{0.0f};
    glm::vec2 press_{0.0f};
};
