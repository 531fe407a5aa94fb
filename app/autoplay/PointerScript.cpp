/*
 * Reads a bounded script file into a queue of timed events, then feeds the due ones to the input
 * state frame by frame. Load fetches the text and hands it to Parse, which checks each line
 * through ParseLine and queues the events in time order. Pump relies on that order: it looks only
 * at the front of the queue. Scripts with world points need Attach called before those events
 * fire.
 */
#include "app/autoplay/PointerScript.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace {

constexpr const char* kForm = "expected `<seconds> down|move|up [world] <x> <y>`";

/// One line's event, or the reason it does not read.
std::string ParseLine(std::istringstream& in, PointerScript::Event& event) {
    std::string action, word, rest;
    if (!(in >> event.time) || event.time < 0.0) return "bad time";
    in >> action;
    if (action == "down")
        event.action = engine::PointerAction::Down;
    else if (action == "move")
        event.action = engine::PointerAction::Move;
    else if (action == "up")
        event.action = engine::PointerAction::Up;
    else
        return "unknown action '" + action + "'";
    // Peeking tells the optional word from a coordinate without consuming it: in `1.5 down 300
    // 200` the next character is 3, so the stream still stands at x. A line that ends here falls
    // through to "bad point".
    if (in >> std::ws && in.peek() == 'w') {
        in >> word;
        if (word != "world") return "unknown word '" + word + "'";
        event.world = true;
    }
    if (!(in >> event.point.x >> event.point.y)) return "bad point";
    if (in >> rest) return "unexpected '" + rest + "'";
    return {};
}

}  // namespace

PointerScript PointerScript::Load(const std::filesystem::path& path, std::string& error) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = path.string() + ": cannot be opened (" + std::strerror(errno) + ")";
        return {};
    }
    // One byte past the bound tells a full-size script from a larger one.
    std::string text(kMaxBytes + 1, '\0');
    // The buffer shrinks to the bytes actually read, so a short file leaves no padding zeros for
    // Parse.
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
    if (std::ferror(file.get())) {
        error = path.string() + ": cannot be read (" + std::strerror(errno) + ")";
        return {};
    }
    if (text.size() > kMaxBytes) {
        error = path.string() + ": larger than 1 MiB, the most a pointer script may hold";
        return {};
    }
    return Parse(text, path.string(), error);
}

PointerScript PointerScript::Parse(std::string_view text, const std::string& name, std::string& error) {
    PointerScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    double last = 0.0;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));  // a comment runs to the end of its line
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream in(line);
        // The classic locale keeps the point as decimal separator, whatever the program's global
        // locale is.
        in.imbue(std::locale::classic());
        Event event;
        std::string why = ParseLine(in, event);
        // Equal times pass: a down and an up both at 2.0 make a tap within one frame.
        if (why.empty() && event.time < last) why = "time goes backwards";
        if (!why.empty()) {
            error = name + ":" + std::to_string(number) + ": " + why + " (" + kForm + ")";
            // A script loads whole or not at all; events read before the bad line are dropped too.
            script.events_.clear();
            return script;
        }
        last = event.time;
        script.events_.push_back(event);
    }
    return script;
}

void PointerScript::Pump(engine::InputState& state, double unscaledTime) {
    // The small tolerance lets an event fire in its own frame when rounding leaves the clock a
    // hair below its time.
    while (!events_.empty() && events_.front().time <= unscaledTime + 1e-9) {
        const Event event = events_.front();
        events_.pop_front();
        glm::vec2 point = event.point;
        if (event.world) {
            const engine::Camera* camera = scene_ ? engine::Camera::Main(*scene_) : nullptr;
            if (!camera) continue;
            point = glm::vec2(camera->WorldToScreenPoint({event.point, 0.0f}));
        }
        switch (event.action) {
            case engine::PointerAction::Down:
                state.PointerDown(point);
                break;
            case engine::PointerAction::Move:
                state.PointerMove(point);
                break;
            case engine::PointerAction::Up:
                state.PointerUp(point);
                // Later events wait for the next Pump even when already due: with down, up, down
                // all at 1.0, the first frame gets the tap and the next one the new press. In a
                // single frame the two presses would merge.
                return;  // a release ends the frame's events
        }
    }
}
