#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine
class AbstractJoystickControl;
class ControlForceIndicator;

/// The aim arrow on a thrower: a pivot at the character's centre turned toward the aim, the
/// stretched arrow sprite just outside the body. Hidden until the first tap.
ControlForceIndicator& BuildAimArrow(engine::Scene& scene, engine::Transform& character,
                                     AbstractJoystickControl& joystick);
