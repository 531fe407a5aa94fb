#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
class Scene;
}

/// Timed pointer events read from a file and replayed through the same input path as a finger.
///
/// One event per line: `<seconds> <down|move|up> <x> <y>` in screen pixels (origin bottom-left),
/// or `<seconds> <down|move|up> world <x> <y>` for a point of the play plane (z = 0), turned into
/// pixels through the main camera when it fires. Seconds are real time since the start and must
/// not go backwards. `#` starts a comment that runs to the end of the line.
class PointerScript final : public engine::InputSource {
public:
    struct Event {
        double time = 0.0;
        engine::PointerAction action = engine::PointerAction::Down;
        glm::vec2 point{0.0f};
        bool world = false;
    };

    /// Scripts are small: a larger file is refused rather than read without end (/dev/zero).
    static constexpr size_t kMaxBytes = size_t{1} << 20;

    /// The script, or an empty one and `error` naming the file and what is wrong: the line, or what
    /// failed while reading it.
    static PointerScript Load(const std::filesystem::path& path, std::string& error);
    /// The script in `text`, named `name` in errors, as Load reads a file's text.
    static PointerScript Parse(std::string_view text, const std::string& name, std::string& error);

    void Attach(const engine::Scene& scene) { scene_ = &scene; }
    bool finished() const { return events_.empty(); }
    void Pump(engine::InputState& state, double unscaledTime) override;

private:
    std::deque<Event> events_;
    const engine::Scene* scene_ = nullptr;
};
