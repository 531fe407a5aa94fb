#pragma once

namespace engine {
class Scene;
}
struct CharacterRig;

/// Brings a built thrower to life: its eyes follow its joystick's aim and roll after a hit, a hit
/// flashes its body and swirls stars over its head, an upright torque lets it tip when struck and
/// stand up again, and its figure wobbles when shoved, dances when its side wins a level and lies
/// down when it loses. isMainPlayer: the human player's character (its side wins a completed
/// level). Builds inside its own template build, so it may be called inside or outside another.
void AddCharacterLife(engine::Scene& scene, const CharacterRig& rig, bool isMainPlayer);
