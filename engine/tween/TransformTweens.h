#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

/// Shortcuts on a transform. Each sets the transform as the target (KillAll(&transform) reaches it)
/// and links the tween to the transform's game object, so it dies with it.
namespace Tweens {

/// World position.
TweenHandle MoveTo(Transform& transform, const glm::vec3& position, float duration);
TweenHandle LocalMoveTo(Transform& transform, const glm::vec3& position, float duration);
/// Local scale.
TweenHandle ScaleTo(Transform& transform, const glm::vec3& scale, float duration);
TweenHandle ScaleTo(Transform& transform, float scale, float duration);
/// World rotation, the short way round.
TweenHandle RotateTo(Transform& transform, const glm::quat& rotation, float duration);
TweenHandle LocalRotateTo(Transform& transform, const glm::quat& rotation, float duration);
/// Local scale punched toward scale + punch and back (see Tweens::Punch).
TweenHandle PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
/// World position shaken up to `strength` in every direction (see Tweens::Shake).
TweenHandle ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10);
/// Strength per axis: (1, 1, 0) shakes in the XY plane only.
TweenHandle ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10);

}  // namespace Tweens
}  // namespace engine
