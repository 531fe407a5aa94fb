#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

/// The soft figures' animation layer: a small state machine with named parameters that poses the
/// figure's nodes procedurally (there are no skeletons to play clips on). Triggers "Moving",
/// "Dancing" and "Death" pick the state; the float "Speed" drives the moving one.
/// - Moving: at rest when still; the faster the body goes, the more the body wobbles (stretch and
///   squash), up to _wobble at _fullSpeed.
/// - Dancing: hops with a sway from side to side, one hop per beat.
/// - Down: lying on its side (rolled by _downAngle, lowered by _downDrop).
/// A change of state blends from the pose shown over _blendTime. At rest in the moving state it
/// writes nothing.
class FigureAnimator : public engine::Component {
public:
    enum class State : uint8_t { Moving, Dancing, Down };

    /// The id of a parameter name, the same on every run.
    static int StringToHash(std::string_view name);

    void Awake() override;
    void Update() override;

    void SetFloat(int id, float value);
    /// 0 for a parameter never set.
    float GetFloat(int id) const;
    /// Unknown triggers are ignored.
    void SetTrigger(int id);
    State CurrentState() const { return _state; }

    /// Moved and turned: the figure (its hands and held ball go along).
    engine::Transform* _pose = nullptr;
    /// Stretched and squashed: the body's drawn shape.
    engine::Transform* _squash = nullptr;
    /// Metres per second at which the wobble is at its fullest.
    float _fullSpeed = 3.0f;
    /// Stretch at full speed (share of the height), and wobbles per second.
    float _wobble = 0.12f;
    float _wobbleRate = 3.0f;
    /// Metres, beats per second, degrees.
    float _danceHop = 0.25f;
    float _danceRate = 2.0f;
    float _danceSway = 12.0f;
    /// Degrees about the figure's forward axis (the sign picks the side it falls to), metres down.
    float _downAngle = 80.0f;
    float _downDrop = 0.12f;
    float _blendTime = 0.25f;

private:
    struct Offset {
        engine::Vector3 position{0.0f};
        float roll = 0.0f;  // degrees
        engine::Vector3 scale{1.0f};
    };
    Offset Evaluate(State state, float clock) const;
    void Apply(const Offset& offset);
    static Offset Blend(const Offset& a, const Offset& b, float t);

    std::vector<std::pair<int, float>> _floats;
    State _state = State::Moving;
    float _clock = 0.0f;
    float _blend = 1.0f;
    Offset _from;
    Offset _shown;
    bool _atRest = true;
    engine::Vector3 _restPosition{0.0f};
    engine::Quaternion _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _restScale{1.0f};
};
