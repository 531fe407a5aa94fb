#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class BallController;
class BasketController;
class BasketFeedbacks;
class BasketScaler;
class TextFlyer;

/// What the scene wires after building the basket.
struct BasketRig {
    /// The basket's node, at the rim: the level manager moves it to each level's basket spot.
    engine::GameObject* root = nullptr;
    /// To the level manager, and to its reset list.
    BasketController* controller = nullptr;
    /// To the difficulty controller.
    BasketScaler* scaler = nullptr;
    BasketFeedbacks* feedbacks = nullptr;
    /// The scene's amount flyer, on its own object.
    TextFlyer* textFlyer = nullptr;
};

/// The basket: the tipped orange hoop, its glowing outline and pass particles, the rim trigger that detects
/// passes, and the amount flyer with its template. Builds inside its own template build, so it may be called
/// inside or outside another.
BasketRig BuildBasket(engine::Scene& scene);

/// A "+N" over each blast of either side, in its thrower's colour, flown by the basket's amount flyer.
void BuildBlastFlyers(engine::Scene& scene, BallController& playerBall, BallController& botBall);
