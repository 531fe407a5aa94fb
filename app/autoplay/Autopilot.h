#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/autoplay/SpendPolicy.h"
#include "app/scene/GameScene.h"
#include "engine/core/Object.h"
#include "engine/input/InputState.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine
namespace engine {
class UiButton;
}
class AbstractPopup;
class GameOverPanelHandler;
class LevelUpPanelHandler;
class MouseInputController;
class PlayerController;
class UpgradeButton;

/// Plays like a casual player through the pointer, as a finger would: taps through the menu,
/// shopping there as its spend policy says, presses the level-end panels' collect
/// button once it can be pressed, and throws from where its character holds the ball at the densest
/// part of the wall (a throw in three a lob down through the basket, when one clears the wall), with
/// a casual thumb's errors of aim and strength. It draws from a generator of its own, seeded with
/// the run's seed: a seeded run repeats exactly, and the game's own draws (the bot's) are the same
/// whether the autopilot plays or a recording of it is replayed.
class Autopilot final : public engine::InputSource {
public:
    /// The scene's panels and upgrade buttons are looked up here, once: they are built with the scene, and a
    /// frame between levels then reads them without walking the scene.
    Autopilot(engine::Scene& scene, const GameSceneRefs& refs, uint64_t seed = 0,
              SpendPolicy spend = SpendPolicy::Some);

    void Pump(engine::InputState& state, double unscaledTime) override;

private:
    enum class Step { Idle, Holding, Dragging, Tapping };

    struct Target {
        glm::vec3 point{0.0f};
        /// Dropped in from above (the basket), rather than thrown straight at.
        bool lob = false;
        /// The brick to throw at instead when no lob reaches the basket.
        glm::vec3 brick{0.0f};
    };

    /// Where to aim: a standing brick with the most standing neighbours, or the basket.
    Target ChooseTarget();
    /// The standing brick with the most standing neighbours; the basket once none stands.
    Target DensestBrick() const;
    /// Picks the next throw's target and draws its strength and aim noise.
    void PlanThrow();
    /// The drag (joystick units) that throws the planned throw from `from`: a direct throw, or a lob.
    glm::vec3 DragFor(const glm::vec3& from) const;
    glm::vec2 ToScreen(const glm::vec3& world) const;
    /// Where to press for a drag of `dragPixels`: on the character when both ends of the drag are
    /// clear of the interface (a press on a button would press it too), else the first clear spot
    /// on the way to the screen's middle.
    glm::vec2 PressPoint(const glm::vec2& onCharacter, const glm::vec2& dragPixels);
    bool ClearOfInterface(const glm::vec2& screenPoint);
    /// Uniform in [min, max].
    float Range(float min, float max);
    bool AnyPanelShown() const;
    /// The button to press between levels: a shown panel's collect button once it can be pressed, or
    /// on the menu an upgrade, as the spend policy says. Null: nothing to press now.
    const engine::UiButton* ButtonToPress(bool onMenu, bool& panelShown);
    /// Presses now and lifts in the next frame, as a finger does on a button.
    void TapButton(engine::InputState& state, const engine::UiButton& button, double now);

    engine::Scene& scene_;
    const PlayerController& player_;
    const engine::Transform& basket_;
    const MouseInputController& pointer_;
    std::mt19937_64 random_;
    Step step_ = Step::Idle;
    double nextAt_ = 0.5;
    int dragFrame_ = 0;
    glm::vec3 drag_{0.0f};
    /// The throw under way: its target, and its strength (a share of the full drag) and aim noise,
    /// drawn once when the press goes down. The drag is worked out from where the character holds its
    /// ball once it has fetched it: a ball across the wall is thrown back at the wall.
    Target target_;
    float strength_ = 1.0f;
    float noiseRadians_ = 0.0f;
    glm::vec2 press_{0.0f};
    /// Whether this menu visit is done shopping.
    bool shopped_ = false;
    SpendPolicy spend_;
    std::vector<engine::Handle<LevelUpPanelHandler>> levelUpPanels_;
    std::vector<engine::Handle<GameOverPanelHandler>> gameOverPanels_;
    std::vector<engine::Handle<AbstractPopup>> popups_;
    std::vector<engine::Handle<UpgradeButton>> upgrades_;
    // Finding the densest brick's working lists, their room kept from one throw to the next (room only, no
    // state, hence mutable).
    mutable std::vector<glm::vec3> standing_;
    mutable std::vector<uint32_t> cellStart_, cellNext_, inCell_;
};
