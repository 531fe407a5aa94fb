#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// The brick template: a kinematic body with a sphere collider (a box for wide bricks), a drawn
/// cube a little smaller than its cell, and the components that collect and colour it.
engine::GameObject& BuildBrick(engine::Scene& scene);
