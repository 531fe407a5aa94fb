/*
 * Makes tweens in the scene's TweenManager and returns handles built from their ids. Plain value
 * animation uses ValueTween, while the private classes here cover the rest: a timer that only
 * calls back, and offsets around a captured value, for which punch and shake each supply a curve.
 * Startup reads the value once, Render then writes that value plus the curve's offset, and
 * RewindValues puts it back. To and FromTo are templates defined in this source file, so they
 * exist only for the types instantiated below.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

/// Waits out its duration and calls back just before OnComplete.
class CallTween final : public Tween {
public:
    CallTween(TweenManager& manager, float seconds, TweenCallback callback)
        : Tween(manager, seconds, Ease::Linear), callback_(std::move(callback)) {}

private:
    // There is no value to write: the tween serves purely as a clock.
    void Render(int, float) override {}
    void OnFinish() override {
        SetStage("delayed call");
        // An empty std::function would throw when called, so a call made without a callback is
        // simply a wait.
        if (callback_) callback_();
    }
    TweenCallback callback_;
};

/// Offsets from the value read at the start: punches and shakes end exactly where they began.
class OffsetTween : public Tween {
public:
    OffsetTween(TweenManager& manager, Tweens::Getter<glm::vec3> getter, Tweens::Setter<glm::vec3> setter,
                float duration)
        : Tween(manager, duration, kDefaultEase), getter_(std::move(getter)), setter_(std::move(setter)) {}

protected:
    // Render asks for this only when progress lies strictly between 0 and 1, so an implementation
    // need not return exactly zero at the ends.
    virtual glm::vec3 OffsetAt(float progress) const = 0;

    // Read once at the start and used as the base of each write. Offsets therefore never pile up,
    // but changes made to the value from outside while the tween runs are overwritten.
    void Startup() override {
        SetStage("getter");
        start_ = getter_();
    }
    void Render(int, float progress) override {
        SetStage("setter");
        // At the ends the stored value itself is written, with no offset added, so rounding cannot
        // leave a residue. Progress pushed to 1 or beyond by an overshooting ease also gives the
        // start value.
        setter_(progress <= 0.0f || progress >= 1.0f ? start_ : start_ + OffsetAt(progress));
    }
    void RewindValues() override {
        SetStage("setter");
        setter_(start_);
    }

private:
    Tweens::Getter<glm::vec3> getter_;
    Tweens::Setter<glm::vec3> setter_;
    glm::vec3 start_{0.0f};
};

class PunchTween final : public OffsetTween {
public:
    // Out-of-range arguments are pulled in, not refused: a vibrato below 1 counts as one swing and
    // elasticity is held to 0 through 1.
    PunchTween(TweenManager& manager, Tweens::Getter<glm::vec3> getter, Tweens::Setter<glm::vec3> setter,
               const glm::vec3& punch, float duration, int vibrato, float elasticity)
        : OffsetTween(manager, std::move(getter), std::move(setter), duration),
          punch_(punch),
          swings_(static_cast<float>(std::max(vibrato, 1))),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

private:
    // With 2 swings and elasticity 0.5, p = 0.25 gives sin(pi/2) * 0.75, so 0.75 of the punch. At
    // p = 0.75 the wave is -1 * 0.25 = -0.25, which elasticity halves to -0.125 of the punch, on
    // the far side of the start.
    glm::vec3 OffsetAt(float p) const override {
        // One half-wave per swing, shrinking linearly to nothing; the swings back are scaled.
        float wave = std::sin(p * swings_ * std::numbers::pi_v<float>) * (1.0f - p);
        if (wave < 0.0f) wave *= elasticity_;
        return punch_ * wave;
    }

    glm::vec3 punch_;
    float swings_;
    float elasticity_;
};

// Draws its random offsets up front and interpolates between them, so OffsetAt gives the same
// result for the same progress however often it is asked, until Startup draws a new set.
class ShakeTween final : public OffsetTween {
public:
    ShakeTween(TweenManager& manager, Tweens::Getter<glm::vec3> getter, Tweens::Setter<glm::vec3> setter,
               float duration, const glm::vec3& strength, int vibrato)
        : OffsetTween(manager, std::move(getter), std::move(setter), duration),
          strength_(strength),
          jumps_(std::max(vibrato, 1)) {}

private:
    // Builds one key per jump boundary, jumps_ + 1 in all. The base call must stay, because it
    // captures the value the offsets are added to.
    void Startup() override {
        OffsetTween::Startup();
        // Full strength in a random direction, fading out; still at both ends.
        const glm::vec3 axes(strength_.x != 0.0f, strength_.y != 0.0f, strength_.z != 0.0f);
        // assign replaces the keys of any earlier start. The zeros it writes remain in the first
        // and last key, which is what keeps both ends still.
        keys_.assign(static_cast<size_t>(jumps_) + 1, glm::vec3(0.0f));
        // Fills the inner keys only. With a single jump there are none, so both keys are zero and
        // the value does not move.
        for (int i = 1; i < jumps_; ++i) {
            // Axes with zero strength are masked out before normalising, so the full length goes
            // to the axes that do move. With strength on x alone, the direction becomes +1 or -1
            // on x.
            glm::vec3 direction = glm::vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                                            Random::Range(-1.0f, 1.0f)) *
                                  axes;
            const float length = glm::length(direction);
            // A draw too short to normalise falls back to the mask itself, which avoids dividing
            // by almost zero. If all strengths are zero the mask is zero too, and so is the
            // offset.
            direction = length > 1e-4f ? direction / length : axes;
            // Falls linearly with the key's index: with 10 jumps, key 1 keeps 0.9 of the strength
            // and key 9 keeps 0.1.
            const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(jumps_);
            keys_[static_cast<size_t>(i)] = direction * strength_ * fade;
        }
    }
    // Blends linearly between the two keys around p. With 10 jumps, p = 0.25 gives at = 2.5, so i
    // = 2, f = 0.5 and the result is halfway between keys 2 and 3.
    glm::vec3 OffsetAt(float p) const override {
        const float at = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(jumps_);
        // Capped so that i + 1 stays inside keys_. At p = 1 with 10 jumps, i is 9 and f is 1,
        // which lands on the last key.
        const int i = std::min(static_cast<int>(at), jumps_ - 1);
        const float f = at - static_cast<float>(i);
        return keys_[static_cast<size_t>(i)] * (1.0f - f) + keys_[static_cast<size_t>(i) + 1] * f;
    }

    glm::vec3 strength_;
    int jumps_;
    std::vector<glm::vec3> keys_;
};

// Turns one float member of a larger value into a tweened float. The member pointer picks the
// channel, so Color and glm::vec4 share this code.
template <class Value>
TweenHandle Alpha(Scene& scene, Tweens::Getter<Value> getter, Tweens::Setter<Value> setter, float endAlpha,
                  float duration, float Value::*alpha) {
    auto read = [getter, alpha] { return getter().*alpha; };
    // Reads the whole value again on each write, so changes made to the other channels while the
    // tween runs are kept. The price is one extra getter call per write.
    auto write = [getter, setter, alpha](const float& a) {
        Value value = getter();
        value.*alpha = a;
        setter(value);
    };
    return TweenHandle(Tweens::Manager(scene)
                           .Create<ValueTween<float>>(std::move(read), std::move(write), endAlpha, duration)
                           .id());
}

}  // namespace

namespace Tweens {

TweenManager& Manager(Scene& scene) {
    return scene.System<TweenManager>();
}

// type_identity_t keeps the getter and setter out of deduction, so T comes from end alone and
// lambdas can convert to the std::function types. An end of 1 therefore makes an int tween, 1.0f a
// float one.
template <Tweenable T>
TweenHandle To(Scene& scene, std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter,
               const T& end, float duration) {
    return TweenHandle(
        Manager(scene).Create<ValueTween<T>>(std::move(getter), std::move(setter), end, duration).id());
}

template <Tweenable T>
TweenHandle FromTo(Scene& scene, std::type_identity_t<Getter<T>> getter,
                   std::type_identity_t<Setter<T>> setter, const T& start, const T& end, float duration) {
    auto& tween = Manager(scene).Create<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    // Set right after creation and before the first step, as Create lists the tween without
    // advancing it.
    tween.SetStartValue(start);
    return TweenHandle(tween.id());
}

// The kinds a tween drives are a closed set, so their code is made once, here.
#define WALLOP_TWEENABLE(T)                                                                                  \
    template TweenHandle To<T>(Scene&, std::type_identity_t<Getter<T>>, std::type_identity_t<Setter<T>>,     \
                               const T&, float);                                                             \
    template TweenHandle FromTo<T>(Scene&, std::type_identity_t<Getter<T>>, std::type_identity_t<Setter<T>>, \
                                   const T&, const T&, float);
// Each line emits To and FromTo for one type. A type added to the Tweenable concept needs a line
// here as well, or callers compile but fail to link.
WALLOP_TWEENABLE(float)
WALLOP_TWEENABLE(int)
WALLOP_TWEENABLE(glm::vec2)
WALLOP_TWEENABLE(glm::vec3)
WALLOP_TWEENABLE(glm::vec4)
WALLOP_TWEENABLE(glm::quat)
WALLOP_TWEENABLE(Color)
WALLOP_TWEENABLE(std::string)
#undef WALLOP_TWEENABLE

TweenHandle ToAlpha(Scene& scene, Getter<Color> getter, Setter<Color> setter, float endAlpha,
                    float duration) {
    return Alpha<Color>(scene, std::move(getter), std::move(setter), endAlpha, duration, &Color::a);
}

TweenHandle ToAlpha(Scene& scene, Getter<glm::vec4> getter, Setter<glm::vec4> setter, float endAlpha,
                    float duration) {
    return Alpha<glm::vec4>(scene, std::move(getter), std::move(setter), endAlpha, duration, &glm::vec4::w);
}

TweenHandle Punch(Scene& scene, Getter<glm::vec3> getter, Setter<glm::vec3> setter, const glm::vec3& punch,
                  float duration, int vibrato, float elasticity) {
    return TweenHandle(
        Manager(scene)
            .Create<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity)
            .id());
}

// Takes duration before strength, whereas Punch takes the punch vector before the duration.
TweenHandle Shake(Scene& scene, Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration,
                  const glm::vec3& strength, int vibrato) {
    return TweenHandle(
        Manager(scene)
            .Create<ShakeTween>(std::move(getter), std::move(setter), duration, strength, vibrato)
            .id());
}

SequenceHandle Sequence(Scene& scene) {
    // Qualified because inside this namespace the plain name Sequence finds this function, not the
    // class.
    return SequenceHandle(Manager(scene).Create<engine::Sequence>().id());
}

// The manager owns the timer, so dropping the returned handle does not cancel the call.
TweenHandle DelayedCall(Scene& scene, float seconds, TweenCallback callback, bool unscaled) {
    auto& tween = Manager(scene).Create<CallTween>(seconds, std::move(callback));
    if (unscaled) tween.SetUpdate(UpdateType::Unscaled);
    return TweenHandle(tween.id());
}

}  // namespace Tweens
}  // namespace engine
