#pragma once

#include "app/scene/Economy.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine
struct LevelManifest;
class BotJoystickController;
class MouseInputController;
class PlayerController;
class PlayerDemolishScoreManager;
class PlayerScoreManager;

/// What a driver of the scene (the autopilot, a level report) needs to see.
struct GameSceneRefs {
    PlayerController* player = nullptr;
    MouseInputController* pointer = nullptr;
    engine::Transform* basket = nullptr;
    PlayerDemolishScoreManager* playerBricks = nullptr;
    PlayerDemolishScoreManager* botBricks = nullptr;
    PlayerScoreManager* playerBaskets = nullptr;
    PlayerScoreManager* botBaskets = nullptr;
    PlayerController* bot = nullptr;
    BotJoystickController* botJoystick = nullptr;
    EconomyRefs economy;
};

/// Assembles the game's scene: arena, camera and light, the level machinery with one template per
/// manifest level, the wall builder and its brick, the basket, both characters' spots and the
/// overlay. The manifest must outlive the scene (templates hold its pictures).
GameSceneRefs BuildGameScene(engine::Scene& scene, const LevelManifest& manifest);
