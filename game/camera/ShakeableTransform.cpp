/*
 * Turns a stored trauma amount into a noisy local position and rotation each frame, then lets the
 * trauma decay. InduceStress adds trauma and wakes the component; Update puts it back to sleep
 * once the shake has reached zero.
 */
#include "game/camera/ShakeableTransform.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Perlin.h"
#include "engine/math/Rotation.h"

namespace {
/// Noise mapped to [-1, 1].
float Signed(float x, float y) {
    // Noise of 0.5 maps to 0, so the shake swings to both sides of the rest pose.
    return 2.0f * engine::Perlin::Noise(x, y) - 1.0f;
}
}  // namespace

void ShakeableTransform::Awake() {
    seed = engine::Random::Value();
    SetEnabled(trauma > 0.0f);
}

void ShakeableTransform::InduceStress(float stress) {
    trauma = engine::Mathf::Clamp01(trauma + stress);
    if (trauma > 0.0f) SetEnabled(true);
}

float ShakeableTransform::Shake() const {
    // With exponent 2, trauma 0.3 gives a shake of 0.09. The exponent must stay above 0, since
    // pow(0, 0) is 1 and the shake would never end.
    return std::pow(trauma, traumaExponent);
}

void ShakeableTransform::Update() {
    // Read before the decay below, so the frame that uses up the trauma still shakes and the next
    // one writes the rest pose.
    const float s = Shake();
    const float t = time().time();
    const float f = frequency;
    // Each axis samples its own noise row, so the axes do not move in step.
    const engine::Vector3 offset(maximumTranslationShake.x * Signed(seed, (t + 10.0f) * f),
                                 maximumTranslationShake.y * Signed(seed + 1.0f, (t + 20.0f) * f),
                                 maximumTranslationShake.z * Signed(seed + 2.0f, (t + 30.0f) * f));
    const engine::Vector3 angles(maximumAngularShake.x * Signed(seed + 3.0f, t * f),
                                 maximumAngularShake.y * Signed(seed + 4.0f, t * f),
                                 maximumAngularShake.z * Signed(seed + 5.0f, t * f));
    transform().SetLocalPosition(s * offset);
    transform().SetLocalRotation(engine::Rotation::Euler(s * angles));
    trauma = engine::Mathf::Clamp01(trauma - recoverySpeed * time().deltaTime());
    // At zero trauma this frame wrote the rest pose; nothing moves until the next stress.
    if (s == 0.0f) SetEnabled(false);
}
