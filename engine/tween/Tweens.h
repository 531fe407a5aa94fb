#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/MathTypes.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Scene;
class TweenManager;

/// Making tweens. Every tween belongs to the scene's TweenManager and starts playing at once: its
/// first step is the next AfterUpdate of the scene (this frame's, when made before it). Wrappers for
/// materials, UI or text bind a getter and a setter and call To; the returned handle takes the rest.
namespace Tweens {

template <class T>
using Getter = Function<T()>;
template <class T>
using Setter = Function<void(const T&)>;

/// The kinds of value a tween drives.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4> || std::same_as<T, glm::quat> ||
    std::same_as<T, Color> || std::same_as<T, std::string>;

/// From the value the getter reads when the tween starts (after its delay) to `end`, over
/// `duration` seconds with the default ease. The kind follows `end`: ints are rounded,
/// quaternions slerp, colours blend per channel, strings are typed in character by character.
template <Tweenable T>
TweenHandle To(Scene& scene, std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter,
               const T& end, float duration);

/// As To, with the start value given instead of read.
template <Tweenable T>
TweenHandle FromTo(Scene& scene, std::type_identity_t<Getter<T>> getter,
                   std::type_identity_t<Setter<T>> setter, const T& start, const T& end, float duration);

/// Only the alpha of a colour; the other channels are read and written back as they stand.
TweenHandle ToAlpha(Scene& scene, Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration);
TweenHandle ToAlpha(Scene& scene, Getter<glm::vec4> getter, Setter<glm::vec4> setter, float endAlpha,
                    float duration);

/// Swings the value out toward value + punch and back, `vibrato` swings in all, each smaller than
/// the last, ending exactly where it started. elasticity in [0, 1] scales the swings past the
/// start (0: never goes below it).
TweenHandle Punch(Scene& scene, Getter<glm::vec3> getter, Setter<glm::vec3> setter, const glm::vec3& punch,
                  float duration, int vibrato = 10, float elasticity = 1.0f);
/// Jitters the value around where it started, up to `strength` on each axis, fading out: `vibrato`
/// jumps over the whole duration, from the engine's random generator. Ends where it started.
TweenHandle Shake(Scene& scene, Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration,
                  const glm::vec3& strength, int vibrato = 10);

SequenceHandle Sequence(Scene& scene);

/// Calls back after `seconds` of game time (real time with unscaled); kill the handle to cancel.
TweenHandle DelayedCall(Scene& scene, float seconds, TweenCallback callback, bool unscaled = false);

TweenManager& Manager(Scene& scene);

}  // namespace Tweens
}  // namespace engine
