#pragma once

namespace engine {
class Scene;
}
struct CharacterRig;

/// The player's held ball shows the upgrades bought on the menu: sparks for the arrow, a burst and
/// a pop of its size for the ball. Inside or outside a template build, after the character.
void BuildBallView(engine::Scene& scene, const CharacterRig& player);
