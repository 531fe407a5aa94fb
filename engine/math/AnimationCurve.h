#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A point of an AnimationCurve. Tangents are slopes (value per unit of time) on each side of the key;
/// an infinite tangent holds the value flat until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A value over time through keyframes, cubic Hermite between them. Before the first key it holds
/// the first value, after the last key the last value; with no key it reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys may come in any order; they are sorted by time (equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    /// Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    /// S-shaped: flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    /// Inserts key in time order and returns its index, or -1 (curve unchanged) when a key already
    /// sits at that time.
    int AddKey(const Keyframe& key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
