#pragma once

namespace engine {
class Scene;
}
struct LevelManifest;

/// Assembles the game's scene: arena, camera and light, the level machinery with one template per
/// manifest level, the wall builder and its brick, the basket, both characters' spots and the
/// overlay. The manifest must outlive the scene (templates hold its pictures).
void BuildGameScene(engine::Scene& scene, const LevelManifest& manifest);
