#pragma once

#include <vector>

#include "app/scene/Basket.h"
#include "app/scene/Characters.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TextLabel.h"
#include "game/ball/BallController.h"
#include "game/ball/BasketController.h"
#include "game/player/CharacterFixture.h"
#include "game/player/PlayerScoreManager.h"
#include "game/walls/TriggerEventHandler.h"
#include "support/SceneHarness.h"

namespace basket_test {

using glm::vec3;

/// The game's basket hung at kRim, as a level load leaves it, with both throwers of the game (the player's
/// ball and the bot's), started. Balls stay hidden until a test flies one.
class BasketScene : public testing_support::SceneHarness {
public:
    static constexpr vec3 kRim{0.0f, 8.0f, 0.0f};
    static constexpr float kStep = 0.02f;

    explicit BasketScene(float frameStep = kStep) : SceneHarness(frameStep) {
        joystick = &scene().CreateObject("Joystick").AddComponent<character_test::TestJoystick>();
        player = BuildCharacter(scene(), CharacterSettings::Player(*joystick));
        bot = BuildCharacter(scene(), CharacterSettings::Bot());
        basket = BuildBasket(scene());
        basket.root->transform().SetPosition(kRim);
        basket.controller->BallPassedEvent.Subscribe(
            [this](BallController* ball) { passed.push_back(ball); });
        Step();
    }

    /// Shows the ball at position (relative to the rim) moving at velocity, as a throw leaves it.
    static void Fly(BallController& ball, const vec3& position, const vec3& velocity) {
        ball.transform().SetPosition(kRim + position);
        ball.Enable(true);
        ball.SetVelocity(velocity);
    }

    // The rim trigger's reports, raised by hand with the ball's pose as the overlap test saw it: for a ball
    // that came in from height `from`, its first pose inside, a step of travel on; for a ball going out to
    // height `to`, that first pose outside (heights relative to the rim).
    void ReportEnter(BallController& ball, float from, const vec3& velocity = kFalling) {
        Report(Trigger().TriggerEnterEvent, ball, vec3(0.0f, from, 0.0f) + kStep * velocity, velocity);
    }
    void ReportExit(BallController& ball, float to, const vec3& velocity = kFalling) {
        Report(Trigger().TriggerExitEvent, ball, vec3(0.0f, to, 0.0f), velocity);
    }
    void Report(engine::Event<const engine::TriggerContact&>& event, BallController& ball, const vec3& seenAt,
                const vec3& velocity) {
        Fly(ball, seenAt, velocity);
        engine::TriggerContact contact;
        contact.collider = &ColliderOf(ball);
        contact.otherPose.position = kRim + seenAt;
        event.Raise(contact);
    }

    TriggerEventHandler& Trigger() { return *basket.controller->_topTriggerHandler; }
    static engine::Collider& ColliderOf(BallController& ball) {
        return *ball.gameObject().GetComponent<engine::SphereCollider>();
    }
    /// The amount flyers on screen: the labels under the flyer copies.
    std::vector<engine::TextLabel*> FlyerLabels() {
        std::vector<engine::TextLabel*> labels;
        for (engine::TextLabel* label : scene().FindObjectsOfType<engine::TextLabel>())
            if (label->transform().parent() &&
                label->transform().parent()->gameObject().name() == "Money Flyer")
                labels.push_back(label);
        return labels;
    }

    /// A slow, straight fall: a step of it is a few centimetres.
    static constexpr vec3 kFalling{0.0f, -1.0f, 0.0f};

    character_test::TestJoystick* joystick = nullptr;
    CharacterRig player;
    CharacterRig bot;
    BasketRig basket;
    std::vector<BallController*> passed;
};

}  // namespace basket_test
