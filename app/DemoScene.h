#pragma once

namespace engine {
class Scene;
}

/// A small scene that shows the renderer at work: lit shapes on a ground with blob shadows, a brick
/// wall drawn from a picture, a translucent ball, a stretched arrow sprite, a 3D label, confetti and
/// an overlay HUD. The game's scene replaces it once the game's parts exist.
void BuildDemoScene(engine::Scene& scene);

/// The overlay part of the demo.
void BuildDemoHud(engine::Scene& scene);
