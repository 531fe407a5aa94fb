#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "support/SceneHarness.h"
#include "toolkit/timers/TweenManualUpdater.h"

namespace {

TEST(TweenManualUpdater, AdvancesManualTweensByTheTimeGatheredBetweenAdvances) {
    testing_support::SceneHarness h(0.01f);
    auto& updater = h.scene().CreateObject("Tweens").AddComponent<TweenManualUpdater>();
    updater._interval = 0.025f;
    h.scene().time().SetTimeScale(0.5f);

    float manual = 0.0f, unscaledManual = 0.0f, frameDriven = 0.0f;
    engine::Tweens::To<float>(
        h.scene(), [&] { return manual; }, [&](const float& v) { manual = v; }, 100.0f, 100.0f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateType::Manual);
    engine::Tweens::To<float>(
        h.scene(), [&] { return unscaledManual; }, [&](const float& v) { unscaledManual = v; }, 100.0f,
        100.0f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateType::Manual, true);
    engine::Tweens::To<float>(
        h.scene(), [&] { return frameDriven; }, [&](const float& v) { frameDriven = v; }, 100.0f, 100.0f)
        .SetEase(engine::Ease::Linear);

    // Game steps of 0.005 s: the gathered time first exceeds 0.025 s at the seventh frame's check.
    h.Step(6);
    EXPECT_EQ(manual, 0.0f);
    h.Step(1);
    EXPECT_NEAR(manual, 0.03f, 1e-4f);
    EXPECT_NEAR(unscaledManual, 0.06f, 1e-4f);  // real time, gathered over the same frames
    EXPECT_NEAR(frameDriven, 0.035f, 1e-4f);    // the manager's own tweens run every frame as before
}

}  // namespace
