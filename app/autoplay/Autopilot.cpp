#include "app/autoplay/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "app/scene/ThrowTuning.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "game/ball/BallController.h"
#include "game/common/Layers.h"
#include "game/economy/UpgradeButton.h"
#include "game/flow/GameManager.h"
#include "game/input/MouseInputController.h"
#include "game/player/PlayerController.h"
#include "game/ui/AbstractPopup.h"
#include "game/ui/GameOverPanelHandler.h"
#include "game/ui/LevelUpPanelHandler.h"
#include "game/walls/WallCube.h"
#include "game/walls/WallCubeCreator.h"

namespace {

// A casual player's rhythm, in real seconds.
constexpr double kThinkTime = 1.4;   // between a throw and the next press: watching where it went
constexpr double kHoldTime = 0.35;   // pressing before dragging: the character fetches its ball
constexpr int kDragFrames = 6;       // the drag itself
constexpr double kPanelPause = 1.2;  // looking at a panel before tapping it away
constexpr float kShopChance = 0.5f;  // of a menu visit, when something is affordable
// A casual thumb: its drag is 60 to 100 % of the one it means and up to 6° off. Aimed from where it
// throws and at the full drag it means, the old 80 to 100 % and 2.5° won 88 to 100 % of the attempts
// at every level index against the bot (100 seeds, 60 attempts, spending all) and cleared the solo
// walls in 10 to 16 s: no thumb is that sure. With these, over 24 seeds, it wins 49 to 89 % from
// index 8 on against the bot of BotTuning.h.
constexpr float kLeastStrength = 0.6f;
constexpr float kAimNoiseDegrees = 6.0f;
// A throw in three at the basket, when a lob clears the wall: with one in seven the player put a ball
// through in 3 to 30 % of the bot levels (24 seeds), with one in three in 15 to 60 %.
constexpr float kBasketChance = 0.3f;
// A lob at the basket comes down at this angle below the horizontal, or as steeply as the drag allows
// down to the least: the hoop's opening then shows the falling ball most of its width.
constexpr float kLobDescentDegrees = 60.0f;
constexpr float kLobMinDescentDegrees = 30.0f;
constexpr float kNeighbourRadius = 0.6f;
constexpr float kGravity = 9.81f - throwtuning::kBallExtraGravity.y;
// A full drag's throw, before any arrow raise.
constexpr float kMaxSpeed = throwtuning::kJoystickLength * throwtuning::kVelocityModifier;

}  // namespace

namespace {

template <class T>
std::vector<engine::Handle<T>> HandlesOf(const engine::Scene& scene) {
    std::vector<engine::Handle<T>> handles;
    for (const T* found : scene.FindObjectsOfType<T>(true)) handles.emplace_back(found);
    return handles;
}

}  // namespace

Autopilot::Autopilot(engine::Scene& scene, const GameSceneRefs& refs, uint64_t seed, SpendPolicy spend)
    : scene_(scene),
      player_(*refs.player),
      basket_(*refs.basket),
      pointer_(*refs.pointer),
      random_(seed),
      spend_(spend),
      levelUpPanels_(HandlesOf<LevelUpPanelHandler>(scene)),
      gameOverPanels_(HandlesOf<GameOverPanelHandler>(scene)),
      popups_(HandlesOf<AbstractPopup>(scene)),
      upgrades_(HandlesOf<UpgradeButton>(scene)) {}

const engine::UiButton* Autopilot::ButtonToPress(bool onMenu, bool& panelShown) {
    panelShown = false;
    const auto pressable = [](const engine::UiButton* button) {
        return button && button->gameObject().activeInHierarchy() && button->interactable();
    };
    for (const auto& panel : levelUpPanels_)
        if (panel && panel->IsShown()) {
            panelShown = true;
            return pressable(panel->_nextLevelButton) ? panel->_nextLevelButton : nullptr;
        }
    for (const auto& panel : gameOverPanels_)
        if (panel && panel->IsShown()) {
            panelShown = true;
            return pressable(panel->_continueButton) ? panel->_continueButton : nullptr;
        }
    // Between a win and its panel there is nothing to buy yet.
    if (!onMenu || shopped_ || spend_ == SpendPolicy::None) return nullptr;
    // A button is pressable while it is affordable and below its top.
    std::vector<const UpgradeButton*> forSale;
    for (const auto& upgrade : upgrades_)
        if (upgrade && upgrade->gameObject().activeInHierarchy() && pressable(upgrade->_upgradeButton))
            forSale.push_back(upgrade.Get());
    if (spend_ == SpendPolicy::All) {
        // Raise after raise, a tap each, the cheapest first so the coins spread over the upgrades;
        // the visit is done when nothing is left for sale.
        const auto cheapest =
            std::min_element(forSale.begin(), forSale.end(),
                             [](const auto* a, const auto* b) { return a->Price() < b->Price(); });
        if (cheapest == forSale.end()) {
            shopped_ = true;
            return nullptr;
        }
        return (*cheapest)->_upgradeButton;
    }
    shopped_ = true;
    if (Range(0.0f, 1.0f) >= kShopChance || forSale.empty()) return nullptr;
    const size_t pick = std::min(forSale.size() - 1, static_cast<size_t>(Range(0.0f, 1.0f) * forSale.size()));
    return forSale[pick]->_upgradeButton;
}

void Autopilot::TapButton(engine::InputState& state, const engine::UiButton& button, double now) {
    press_ = button.gameObject().GetComponent<engine::RectTransform>()->screenRect().center;
    state.PointerDown(press_);
    step_ = Step::Tapping;
    nextAt_ = now + kPanelPause;
}

bool Autopilot::AnyPanelShown() const {
    for (const auto& popup : popups_)
        if (popup && popup->IsShown()) return true;
    return false;
}

glm::vec2 Autopilot::ToScreen(const glm::vec3& world) const {
    const engine::Camera* camera = engine::Camera::Main(scene_);
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0.0f);
}

bool Autopilot::ClearOfInterface(const glm::vec2& p) {
    const engine::ScreenSize screen = scene_.screen();
    const bool onScreen = p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(screen.width) &&
                          p.y < static_cast<float>(screen.height);
    return onScreen && !scene_.System<engine::UiSystem>().HitTest(p);
}

glm::vec2 Autopilot::PressPoint(const glm::vec2& onCharacter, const glm::vec2& dragPixels) {
    const glm::vec2 middle =
        glm::vec2(static_cast<float>(scene_.screen().width), static_cast<float>(scene_.screen().height)) *
            0.5f -
        dragPixels * 0.5f;
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        const glm::vec2 press = glm::mix(onCharacter, middle, static_cast<float>(i) / kSteps);
        if (ClearOfInterface(press) && ClearOfInterface(press + dragPixels)) return press;
    }
    return middle;
}

float Autopilot::Range(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(random_);
}

Autopilot::Target Autopilot::ChooseTarget() {
    const bool basket = Range(0.0f, 1.0f) < kBasketChance;
    Target target = DensestBrick();
    if (basket && !target.lob) target = {basket_.position(), true, target.point};
    return target;
}

Autopilot::Target Autopilot::DensestBrick() const {
    // The wall's bricks still standing, in the order it was built (its builder's node holds them all).
    std::vector<glm::vec3>& standing = standing_;
    standing.clear();
    if (const auto* wall = scene_.FindObjectOfType<WallCubeCreator>(); wall && wall->_container)
        for (const engine::Transform* child : wall->_container->transform().children()) {
            const engine::GameObject& brick = child->gameObject();
            if (brick.activeInHierarchy() && brick.layer() == Layers::Default &&
                brick.GetComponent<WallCube>())
                standing.push_back(child->position());
        }
    if (standing.empty()) return {basket_.position(), true, basket_.position()};
    // Bricks by square cells as wide as the neighbourhood: a brick's neighbours all lie in the 3 × 3 cells
    // around its own, so counting them there gives every brick's full count without looking at the whole
    // wall.
    glm::vec2 low(standing[0]);
    for (const glm::vec3& p : standing) low = glm::min(low, glm::vec2(p));
    const auto cellOf = [&](const glm::vec3& p) {
        return glm::ivec2((glm::vec2(p) - low) / kNeighbourRadius);
    };
    glm::ivec2 cells(1);
    for (const glm::vec3& p : standing) cells = glm::max(cells, cellOf(p) + 1);
    std::vector<uint32_t>& first = cellStart_;
    std::vector<uint32_t>& inCell = inCell_;
    std::vector<uint32_t>& next = cellNext_;
    first.assign(static_cast<size_t>(cells.x * cells.y) + 1, 0);
    inCell.resize(standing.size());
    for (const glm::vec3& p : standing) ++first[static_cast<size_t>(cellOf(p).y * cells.x + cellOf(p).x) + 1];
    for (size_t c = 1; c < first.size(); ++c) first[c] += first[c - 1];
    next.assign(first.begin(), first.end() - 1);
    for (uint32_t i = 0; i < standing.size(); ++i)
        inCell[next[static_cast<size_t>(cellOf(standing[i]).y * cells.x + cellOf(standing[i]).x)]++] = i;
    // A sample keeps the count cheap on big walls; the densest spot of it is good enough to aim at.
    const size_t step = standing.size() / 64 + 1;
    glm::vec3 best = standing[0];
    int bestCount = -1;
    for (size_t i = 0; i < standing.size(); i += step) {
        const glm::ivec2 cell = cellOf(standing[i]);
        int count = 0;
        for (int y = std::max(cell.y - 1, 0); y <= std::min(cell.y + 1, cells.y - 1); ++y)
            for (int x = std::max(cell.x - 1, 0); x <= std::min(cell.x + 1, cells.x - 1); ++x) {
                const auto c = static_cast<size_t>(y * cells.x + x);
                for (uint32_t k = first[c]; k < first[c + 1]; ++k)
                    count += glm::distance(standing[i], standing[inCell[k]]) < kNeighbourRadius;
            }
        if (count > bestCount) {
            bestCount = count;
            best = standing[i];
        }
    }
    return {best, false, best};
}

void Autopilot::PlanThrow() {
    target_ = ChooseTarget();
    strength_ = Range(kLeastStrength, 1.0f);
    noiseRadians_ = glm::radians(Range(-kAimNoiseDegrees, kAimNoiseDegrees));
}

glm::vec3 Autopilot::DragFor(const glm::vec3& from) const {
    Target target = target_;
    std::optional<glm::vec2> lob;
    if (target.lob) {
        // A lob that comes down into the basket from above, as steeply as a full drag allows, past
        // the standing bricks; with the wall in the way, a throw at the bricks instead.
        const float side = target.point.x >= from.x ? 1.0f : -1.0f;
        const BallFlight::Clear clear = BallFlight::PastStandingBricks(scene_.System<engine::PhysicsWorld>(),
                                                                       from, throwtuning::kBallRadius);
        lob = throwtuning::ThrownBallFlight().DropThrough(
            {std::abs(target.point.x - from.x), target.point.y - from.y}, glm::radians(kLobDescentDegrees),
            glm::radians(kLobMinDescentDegrees), kMaxSpeed, [&](const glm::vec2& a, const glm::vec2& b) {
                return clear({side * a.x, a.y}, {side * b.x, b.y});
            });
        if (!lob) target = {target.brick, false, target.brick};
    }
    const float maxSpeed = kMaxSpeed;
    const float dx = std::abs(target.point.x - from.x), dy = target.point.y - from.y;
    float speed = maxSpeed * strength_;
    float angle = 0.87f;  // a lob at 50° when nothing better reaches
    const float side = target.point.x >= from.x ? 1.0f : -1.0f;
    if (lob) {
        speed = glm::length(*lob);
        angle = std::atan2(lob->y, lob->x);
    } else {
        // The low (direct) angle that reaches the target at this speed.
        const float v2 = speed * speed;
        const float disc = v2 * v2 - kGravity * (kGravity * dx * dx + 2.0f * dy * v2);
        if (disc >= 0.0f && dx > 1e-3f) angle = std::atan((v2 - std::sqrt(disc)) / (kGravity * dx));
    }
    angle += noiseRadians_;
    return glm::vec3(side * std::cos(angle), std::sin(angle), 0.0f) *
           (speed / throwtuning::kVelocityModifier);
}

void Autopilot::Pump(engine::InputState& state, double now) {
    if (scene_.paused()) return;  // hands off until play goes on: it resumes where it was
    const GameManager* manager = GameManager::Instance();
    if (step_ == Step::Idle) {
        if (now < nextAt_ || !manager) return;
        if (!manager->IsGameStarted()) {
            bool panelShown = false;
            if (const engine::UiButton* button =
                    ButtonToPress(manager->Phase() == GamePhase::Menu, panelShown)) {
                TapButton(state, *button, now);
                return;
            }
            if (panelShown) return;  // its button wakes up once the bars and the reward have shown
            // The menu goes at the first touch, in the screen's middle, clear of the buttons; other
            // panels the same way.
            if (manager->Phase() == GamePhase::Menu || AnyPanelShown()) {
                const glm::vec2 middle(scene_.screen().width * 0.5f, scene_.screen().height * 0.45f);
                state.PointerDown(middle);
                state.PointerUp(middle);
                nextAt_ = now + kPanelPause;
            }
            return;
        }
        shopped_ = false;  // the next menu is a new visit
        // The press fetches the ball: the drag is planned from the ball, and worked out again from the
        // character once it holds it.
        PlanThrow();
        const glm::vec3 ball = player_._ballController->transform().position();
        drag_ = DragFor(player_.IsBallWithPlayer() ? player_.transform().position() : ball);
        press_ =
            PressPoint(ToScreen(player_.transform().position()), glm::vec2(drag_) * pointer_.PixelsPerUnit());
        state.PointerDown(press_);
        step_ = Step::Holding;
        nextAt_ = now + kHoldTime;
        return;
    }
    if (step_ == Step::Tapping) {
        state.PointerUp(press_);
        step_ = Step::Idle;
        return;
    }
    if (step_ == Step::Holding) {
        state.PointerMove(press_);
        if (now < nextAt_) return;
        drag_ = DragFor(player_.transform().position());
        step_ = Step::Dragging;
        dragFrame_ = 0;
        return;
    }
    // Dragging: a few frames from the anchor out to the full drag, then let go in the next frame: the
    // aim reads a frame's move before its lift, so a lift in the frame of the last move would throw
    // the drag before it (5/6 of it). A drag's length is measured on the screen, in the pointer's units.
    ++dragFrame_;
    const glm::vec2 finger =
        press_ + glm::vec2(drag_) * pointer_.PixelsPerUnit() *
                     (static_cast<float>(std::min(dragFrame_, kDragFrames)) / kDragFrames);
    if (dragFrame_ <= kDragFrames) {
        state.PointerMove(finger);
        return;
    }
    state.PointerUp(finger);
    step_ = Step::Idle;
    nextAt_ = now + kThinkTime;
}
