#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"

namespace testing_support {

/// Captures the engine log for the lifetime of the object.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines_.push_back({level, std::string(line)});
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    /// How many lines contain the fragment.
    size_t Count(std::string_view fragment) const {
        size_t n = 0;
        for (const auto& line : lines_)
            if (line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    engine::Log::Sink previous_;
};

/// A headless scene stepped at a chosen real step, with the log captured.
class SceneHarness {
public:
    explicit SceneHarness(float step = 0.02f) : step_(step) { scene_.SetInputSource(&source_); }

    engine::Scene& scene() { return scene_; }
    LogCapture& log() { return log_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_.Tick(step_);
    }
    /// Steps until at least this much real time has passed.
    void Run(float seconds) {
        const double end = scene_.time().unscaledTimeAsDouble() + seconds - 1e-6;
        while (scene_.time().unscaledTimeAsDouble() < end) scene_.Tick(step_);
    }
    void SetStep(float step) { step_ = step; }

    // Pointer events take effect in the next stepped frame, as a finger would.
    void PointerDown(glm::vec2 p) { Push(engine::PointerAction::Down, p); }
    void PointerMove(glm::vec2 p) { Push(engine::PointerAction::Move, p); }
    void PointerUp(glm::vec2 p) { Push(engine::PointerAction::Up, p); }
    // So do a key press and a loss of the window's focus.
    void PressKey(engine::Key key) { source_.keys.push_back(key); }
    void LoseFocus() { source_.focusLost = true; }

private:
    void Push(engine::PointerAction action, glm::vec2 p) {
        input_.Push({scene_.time().unscaledTimeAsDouble(), action, p});
    }

    /// The pointer script, then the keys and the focus news of the frame.
    struct Source final : engine::InputSource {
        explicit Source(engine::ScriptedInput& pointer) : pointer(pointer) {}
        void Pump(engine::InputState& state, double time) override {
            pointer.Pump(state, time);
            for (engine::Key key : keys) state.PressKey(key);
            if (focusLost) state.LoseFocus();
            keys.clear();
            focusLost = false;
        }
        engine::ScriptedInput& pointer;
        std::vector<engine::Key> keys;
        bool focusLost = false;
    };

    LogCapture log_;
    engine::ScriptedInput input_;
    Source source_{input_};
    engine::Scene scene_;
    float step_;
};

}  // namespace testing_support
