#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/bot/BasketPerfectThrowingController.h"
#include "game/bot/BotController.h"
#include "game/bot/BotJoystickController.h"
#include "game/bot/BotThrowingVectorProvider.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/flow/GameFlowFixture.h"
#include "game/flow/GameManager.h"
#include "game/player/CharacterFixture.h"
#include "support/SceneHarness.h"

namespace bot_test {

/// Every weight on one kind, for easy and hard alike.
inline DirectionSettings Only(AIDirectionType type) {
    return {{{type, 1.0f}}};
}

/// One press of a bot joystick, when it came and the arrow it left.
struct Press {
    enum Kind { Tap, Move, Release } kind;
    double gameTime;
    double realTime;
    glm::vec3 arrow;
};

/// Records what a joystick raises, for tests to read back.
class PressLog {
public:
    void Watch(BotJoystickController& stick, const engine::Time& time) {
        auto record = [this, &stick, &time](Press::Kind kind) {
            presses.push_back({kind, time.timeAsDouble(), time.unscaledTimeAsDouble(), stick.ArrowVector()});
        };
        stick.MouseTapEvent.Subscribe([record](glm::vec3) { record(Press::Tap); });
        stick.MouseMoveEvent.Subscribe([record](glm::vec3) { record(Press::Move); });
        stick.MouseReleaseEvent.Subscribe([record](glm::vec3) { record(Press::Release); });
    }
    /// The presses of one kind, in order.
    std::vector<Press> Of(Press::Kind kind) const {
        std::vector<Press> found;
        for (const Press& p : presses)
            if (p.kind == kind) found.push_back(p);
        return found;
    }
    /// The kinds in order as a word: "TMR" for a tap, a move and a release.
    std::string Kinds() const {
        std::string word;
        for (const Press& p : presses) word += "TMR"[p.kind];
        return word;
    }

    std::vector<Press> presses;
};

/// Steps frame by frame until done() holds or maxSeconds of real time have passed; true if it held.
inline bool RunUntil(testing_support::SceneHarness& h, const std::function<bool()>& done, float maxSeconds) {
    const double end = h.scene().time().unscaledTimeAsDouble() + maxSeconds;
    while (!done()) {
        if (h.scene().time().unscaledTimeAsDouble() >= end) return false;
        h.Step();
    }
    return true;
}

/// Steps until something draws from the engine's generator; the real time of that frame, or -1
/// when nothing did within maxSeconds. In these scenes only the bot draws: its first draw is the
/// moment it decides on a throw.
inline double RunUntilNextDraw(testing_support::SceneHarness& h, float maxSeconds) {
    const std::mt19937_64 before = engine::Random::Generator();
    const bool drew = RunUntil(
        h, [&] { return engine::Random::Generator() != before; }, maxSeconds);
    return drew ? h.scene().time().unscaledTimeAsDouble() : -1.0;
}

struct BotOptions {
    DirectionSettings aim = Only(AIDirectionType::Randrom);
    FloatRange force{0.6f, 1.0f};
};

/// The game's bot thrower on a ground (the floor is on the Wall layer, as the arena's is), with its
/// aim, basket routine and turn loop on its character and the game's flow on its menu until a test
/// starts the level. Aims at the kinds given; the basket hangs high above the middle of the arena,
/// the human player's character stands on its spot.
class BotScene : public character_test::CharacterScene {
public:
    explicit BotScene(const BotOptions& options = {}) : CharacterScene(/*isBot*/ true) {
        engine::Random::Seed(kSeed);  // the same draws whatever ran before
        stick = rig.botJoystick;
        scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
            flow = flow_test::GameFlow::Build(s);
            manager = flow.manager;
            basket = &s.CreateObject("Basket").transform();
            basket->SetPosition({0.0f, 8.0f, 0.0f});
            opponent = &s.CreateObject("Player").transform();
            opponent->SetPosition({-3.2f, 0.625f, 0.0f});

            engine::GameObject& bot = rig.player->gameObject();
            provider = &bot.AddComponent<BotThrowingVectorProvider>();
            provider->_basket = basket;
            provider->_mainPlayerTransform = opponent;
            provider->_easyForceRange = provider->_hardForceRange = options.force;
            provider->_easyDirectionSettings = provider->_hardDirectionSettings = options.aim;
            basketThrow = &bot.AddComponent<BasketPerfectThrowingController>();
            basketThrow->_botJoystickController = stick;
            basketThrow->_botThrowingVectorProvider = provider;
            basketThrow->_ballBody = rig.ball->Body();
            controller = &bot.AddComponent<BotController>();
            controller->_playerController = rig.player;
            controller->_botJoystickController = stick;
            controller->_botThrowingVectorProvider = provider;
            return manager->gameObject();
        });
        Step();
        log.Watch(*stick, scene().time());
    }

    static constexpr uint64_t kSeed = 5;

    /// Play starts at the level's menu: the game is in play and the bot hears LevelStartEvent.
    void StartLevel() { flow.StartPlay(); }
    /// Someone else's ball, flying at the bot from its left; it strikes within a fifth of a second.
    void ThrowBallAtTheBot() {
        engine::GameObject& ball = scene().CreateObject("Other Ball");
        ball.SetTag(Tags::Ball);
        ball.SetLayer(Layers::Ball);
        ball.transform().SetPosition(character().position() - glm::vec3(2, 0, 0));
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        ball.AddComponent<engine::Rigidbody>().SetVelocity({8, 0, 0});
    }
    double Real() { return scene().time().unscaledTimeAsDouble(); }
    double Game() { return scene().time().timeAsDouble(); }
    size_t PlayingTweens() { return engine::Tweens::Manager(scene()).PlayingCount(); }
    /// Steps until the bot's next press of this kind; false when none came within maxSeconds.
    bool RunUntilPress(Press::Kind kind, float maxSeconds) {
        const size_t before = log.Of(kind).size();
        return RunUntil(
            *this, [&] { return log.Of(kind).size() > before; }, maxSeconds);
    }

    BotJoystickController* stick = nullptr;
    flow_test::GameFlow flow;
    GameManager* manager = nullptr;
    engine::Transform* basket = nullptr;
    engine::Transform* opponent = nullptr;
    BotThrowingVectorProvider* provider = nullptr;
    BasketPerfectThrowingController* basketThrow = nullptr;
    BotController* controller = nullptr;
    PressLog log;
};

}  // namespace bot_test
