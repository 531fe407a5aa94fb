#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/common/ResettableBehaviour.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
struct TriggerContact;
}  // namespace engine
class BallController;
class TriggerEventHandler;

/// The basket's pass detection. A ball that enters the rim trigger moving down from clearly above the rim,
/// then leaves it still moving down and clearly below, has passed; it scores once per flight for its thrower.
/// The level manager moves this node to each level's basket spot and resets it at every load.
///
/// The physics reports a trigger one step late (PhysicsWorld), with the ball's pose as the overlap test saw
/// it. So a ball is judged where it was just outside the trigger: on the way in, a step of its flight before
/// the first pose found inside; on the way out, the first pose found outside. Judged there, the trigger only
/// has to be thick enough that no ball crosses it unseen, and a fast slanted ball is judged as fairly as a
/// slow one (sizes in app/scene/BasketTuning.h).
class BasketController : public ResettableBehaviour {
public:
    /// How far above the rim a ball must come from, and below it go to.
    static constexpr float kRimMargin = 0.2f;
    /// Least share of a ball's speed that must point down (sine of about 11.5° below the horizontal).
    static constexpr float kMinDownwardShare = 0.2f;

    /// A ball passed through this basket; raised after the ball has scored.
    engine::Event<BallController*> BallPassedEvent;

    void Awake() override;
    /// Forgets every ball that came in from above: a new level starts with an empty basket.
    void Reset() override;

    /// Relays enter and exit of the rim trigger; set in the scene.
    TriggerEventHandler* _topTriggerHandler = nullptr;
    /// Its world height is the rim's; set in the scene.
    engine::Transform* _colliderTransform = nullptr;

private:
    void OnTopTriggerEnter(const engine::TriggerContact& contact);
    void CheckBallPass(const engine::TriggerContact& contact);
    /// The body of a collider tagged as a ball, else null.
    static engine::Rigidbody* BallBodyOf(const engine::Collider& other);
    static bool IsFromTopToBottom(const engine::Rigidbody& body);
    /// The height the body had a fixed step before it was at `height`, in free flight.
    float HeightAStepBefore(const engine::Rigidbody& body, float height) const;

    /// Ball nodes that came in from above and have not scored here; handles, so a destroyed ball reads as
    /// empty.
    std::vector<engine::Handle<engine::Transform>> _topEnteredTransforms;
};
