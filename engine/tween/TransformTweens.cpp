/*
 * Builds tweens that read and write one property of a Transform through a pair of small lambdas.
 * The shortcuts hand these to a general factory (To, Punch or Shake) in the scene of the
 * transform's game object, then pass the result to Bind for its target and link. The lambdas
 * capture a raw Transform pointer, so the link is what ties their use to the object's lifetime.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {
namespace {
// Factory results must go through here: without the link, Advance would go on driving setters on a
// Transform that has been destroyed. The handle comes back, so callers can chain further options.
TweenHandle Bind(Transform& transform, TweenHandle tween) {
    return tween.SetTarget(&transform).SetLink(transform.gameObject());
}
Scene& SceneOf(Transform& transform) {
    return transform.gameObject().scene();
}
}  // namespace

TweenHandle MoveTo(Transform& transform, const glm::vec3& position, float duration) {
    // The getter is handed over, not the current position, so the start value can be read as late
    // as the tween's first step, after its delay.
    Transform* t = &transform;
    return Bind(transform, To<glm::vec3>(
                               SceneOf(transform), [t] { return t->position(); },
                               [t](const glm::vec3& v) { t->SetPosition(v); }, position, duration));
}

// Getter and setter must use the same space; reading the world position and writing the local one
// would make the object jump under a moved parent.
TweenHandle LocalMoveTo(Transform& transform, const glm::vec3& position, float duration) {
    Transform* t = &transform;
    return Bind(transform, To<glm::vec3>(
                               SceneOf(transform), [t] { return t->localPosition(); },
                               [t](const glm::vec3& v) { t->SetLocalPosition(v); }, position, duration));
}

TweenHandle ScaleTo(Transform& transform, const glm::vec3& scale, float duration) {
    Transform* t = &transform;
    return Bind(transform, To<glm::vec3>(
                               SceneOf(transform), [t] { return t->localScale(); },
                               [t](const glm::vec3& v) { t->SetLocalScale(v); }, scale, duration));
}

TweenHandle ScaleTo(Transform& transform, float scale, float duration) {
    // A scale of 2 becomes the end value (2, 2, 2), not twice the current scale.
    return ScaleTo(transform, glm::vec3(scale), duration);
}

TweenHandle RotateTo(Transform& transform, const glm::quat& rotation, float duration) {
    Transform* t = &transform;
    return Bind(transform, To<glm::quat>(
                               SceneOf(transform), [t] { return t->rotation(); },
                               [t](const glm::quat& q) { t->SetRotation(q); }, rotation, duration));
}

TweenHandle LocalRotateTo(Transform& transform, const glm::quat& rotation, float duration) {
    Transform* t = &transform;
    return Bind(transform, To<glm::quat>(
                               SceneOf(transform), [t] { return t->localRotation(); },
                               [t](const glm::quat& q) { t->SetLocalRotation(q); }, rotation, duration));
}

TweenHandle PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                       float elasticity) {
    Transform* t = &transform;
    return Bind(transform,
                Punch(
                    SceneOf(transform), [t] { return t->localScale(); },
                    [t](const glm::vec3& v) { t->SetLocalScale(v); }, punch, duration, vibrato, elasticity));
}

TweenHandle ShakePosition(Transform& transform, float duration, float strength, int vibrato) {
    return ShakePosition(transform, duration, glm::vec3(strength), vibrato);
}

TweenHandle ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato) {
    Transform* t = &transform;
    return Bind(transform, Shake(
                               SceneOf(transform), [t] { return t->position(); },
                               [t](const glm::vec3& v) { t->SetPosition(v); }, duration, strength, vibrato));
}

}  // namespace engine::Tweens
