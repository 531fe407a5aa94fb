/*
 * Poses a figure from a state, a clock and a speed, with no stored clips. SetTrigger changes the
 * state and restarts the clock and the blend; Update advances both, Evaluate computes an offset
 * from the rest pose, and Apply writes it to the nodes. Awake must record the rest pose first,
 * since offsets are added to it and never to the current pose.
 */
#include "game/player/FigureAnimator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"

namespace Mathf = engine::Mathf;
using engine::Vector3;

namespace {
const int kSpeed = FigureAnimator::StringToHash("Speed");
const int kMoving = FigureAnimator::StringToHash("Moving");
const int kDancing = FigureAnimator::StringToHash("Dancing");
const int kDeath = FigureAnimator::StringToHash("Death");
/// Slower than this (m/s) the figure stands still: a body settling on the ground never wobbles.
constexpr float kStillSpeed = 0.05f;
}  // namespace

int FigureAnimator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // The cast to an unsigned byte keeps characters above 127 from being sign-extended, which
    // would change the id where char is signed. The unsigned product wraps, as the hash intends.
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(hash);
}

void FigureAnimator::Awake() {
    _restPosition = _pose->localPosition();
    _restRotation = _pose->localRotation();
    _restScale = _squash->localScale();
}

void FigureAnimator::SetFloat(int id, float value) {
    for (auto& [key, stored] : _floats)
        if (key == id) {
            stored = value;
            return;
        }
    _floats.emplace_back(id, value);
}

float FigureAnimator::GetFloat(int id) const {
    for (const auto& [key, stored] : _floats)
        if (key == id) return stored;
    return 0.0f;
}

void FigureAnimator::SetTrigger(int id) {
    State next;
    if (id == kMoving)
        next = State::Moving;
    else if (id == kDancing)
        next = State::Dancing;
    else if (id == kDeath)
        next = State::Down;
    else
        return;
    // Repeating the current trigger neither restarts the clock nor blends again.
    if (next == _state) return;
    // Starts from the pose last applied, which may itself be half blended, so a change in the
    // middle of a blend does not jump.
    _from = _shown;
    _state = next;
    _clock = 0.0f;
    _blend = 0.0f;
    _atRest = false;
}

FigureAnimator::Offset FigureAnimator::Evaluate(State state, float clock) const {
    Offset offset;
    switch (state) {
        case State::Moving: {
            const float speed = GetFloat(kSpeed);
            // At 1.5 m/s with _fullSpeed 3 the amount is 0.5, so a _wobble of 0.12 peaks at a
            // stretch of 0.06: height 1.06, width 0.97. A _fullSpeed of 0 or less turns the wobble
            // off and avoids the division.
            const float amount =
                speed < kStillSpeed || _fullSpeed <= 0.0f ? 0.0f : Mathf::Clamp01(speed / _fullSpeed);
            const float stretch = _wobble * amount * std::sin(2.0f * Mathf::kPi * _wobbleRate * clock);
            // Both widths give up half of what the height gains, which keeps the volume nearly
            // constant.
            offset.scale = {1.0f - 0.5f * stretch, 1.0f + stretch, 1.0f - 0.5f * stretch};
            break;
        }
        case State::Dancing: {
            // The hop uses the size of the sine and the sway its sign: at 2 beats per second a hop
            // takes 0.5 s, and successive hops lean to opposite sides.
            const float beat = std::sin(Mathf::kPi * _danceRate * clock);
            offset.position.y = std::abs(beat) * _danceHop;
            offset.roll = beat * _danceSway;
            offset.scale = {1.0f, 1.0f + 0.08f * (std::abs(beat) - 0.5f), 1.0f};
            break;
        }
        case State::Down:
            offset.position.y = -_downDrop;
            offset.roll = _downAngle;
            break;
    }
    return offset;
}

FigureAnimator::Offset FigureAnimator::Blend(const Offset& a, const Offset& b, float t) {
    return {Mathf::Lerp(a.position, b.position, t), Mathf::Lerp(a.roll, b.roll, t),
            Mathf::Lerp(a.scale, b.scale, t)};
}

void FigureAnimator::Update() {
    // A blend still running counts as movement, so a slow figure finishes returning from a dance
    // or a fall before updates stop.
    const bool still = _state == State::Moving && GetFloat(kSpeed) < kStillSpeed && _blend >= 1.0f;
    if (still && _atRest) return;
    const float dt = time().deltaTime();
    _clock += dt;
    // With _blendTime 0.25 and frames of 1/60 s, each frame adds about 0.067, so a blend takes
    // some 15 frames. A time of 0 or less switches at once.
    _blend = _blendTime > 0.0f ? Mathf::Clamp01(_blend + dt / _blendTime) : 1.0f;
    const Offset target = Evaluate(_state, _clock);
    Apply(_blend < 1.0f ? Blend(_from, target, _blend) : target);
    // Set after Apply, so the resting pose is written once before later frames are skipped.
    _atRest = still;
}

void FigureAnimator::Apply(const Offset& offset) {
    // Remembered as the starting point of the next blend.
    _shown = offset;
    _pose->SetLocalPosition(_restPosition + offset.position);
    _pose->SetLocalRotation(_restRotation * engine::Rotation::AngleAxis(offset.roll, {0.0f, 0.0f, 1.0f}));
    _squash->SetLocalScale(_restScale * offset.scale);
}
