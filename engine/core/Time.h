#pragma once

#include <cstdint>

namespace engine {

/// The scene's clocks. Game time advances by the real frame step (capped) times the time scale;
/// unscaled time ignores the scale; physics runs at a fixed step of game time.
class Time {
public:
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double timeAsDouble() const { return time_; }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    /// Inside FixedUpdate and physics callbacks this is the fixed step.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float timeScale() const { return timeScale_; }
    uint64_t frameCount() const { return frameCount_; }
    /// True from BeginFrame to EndFrame: what runs then belongs to frame frameCount(); between
    /// frames, frameCount() is the frame about to run.
    bool inFrame() const { return inFrame_; }
    int targetFrameRate() const { return targetFrameRate_; }
    /// How far the game time stands past the last fixed step, as a fraction of a step (drawing interpolates
    /// by it).
    float fixedStepFraction() const { return static_cast<float>(fixedAccumulator_ / fixedDeltaTime_); }

    /// Negative or NaN scales stop time rather than running it backwards or poisoning the clocks.
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    /// Steps below a millisecond are raised to one, so a frame can never owe endless fixed steps.
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.001f ? step : 0.001f; }

    /// Starts a frame that took realStep seconds of wall-clock time.
    void BeginFrame(float realStep);
    /// True while another fixed step is due this frame; consumes it.
    bool ConsumeFixedStep();
    void EndFrame() {
        ++frameCount_;
        inFrame_ = false;
    }

private:
    friend class Scene;
    bool inFixedStep_ = false;
    bool inFrame_ = false;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    double fixedAccumulator_ = 0.0;
    float timeScale_ = 1.0f;
    uint64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
};

}  // namespace engine
