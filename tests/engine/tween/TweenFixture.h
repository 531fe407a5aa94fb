#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/SceneHarness.h"

namespace engine::tween_test {

/// A headless scene stepped at 0.02 s of real time, a float to drive and an event record.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    /// 0 → end by default, linear so the midpoints are easy to read.
    TweenHandle ValueTo(float end, float duration) {
        return Tweens::To<float>(
                   scene, [this] { return value; }, [this](const float& v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    TweenHandle FloatTo(float& target, float end, float duration) {
        return Tweens::To<float>(
                   scene, [&target] { return target; }, [&target](const float& v) { target = v; }, end,
                   duration)
            .SetEase(Ease::Linear);
    }
    /// Records "what@frame", frame counted from 1 for the first Step.
    TweenCallback Record(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(frame)); };
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            harness.Step();
        }
    }
    TweenManager& manager() { return Tweens::Manager(scene); }

    testing_support::SceneHarness harness{kStep};
    Scene& scene = harness.scene();
    float value = 0.0f;
    int frame = 0;
    std::vector<std::string> events;
};

}  // namespace engine::tween_test
