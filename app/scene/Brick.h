#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class WallCubeCreator;

/// The brick template: a kinematic body with a sphere collider (a box for wide bricks), a drawn
/// cube a little smaller than its cell, and the components that collect and colour it.
engine::GameObject& BuildBrick(engine::Scene& scene);

/// Sets a wall builder up as the game's: this brick, one per opaque pixel of its picture, at the
/// game's brick size.
void UseGameBricks(WallCubeCreator& creator);
