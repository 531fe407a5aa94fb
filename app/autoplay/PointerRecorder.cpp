#include "app/autoplay/PointerRecorder.h"

#include <cerrno>
#include <cstring>

std::unique_ptr<PointerRecorder> PointerRecorder::Open(const std::filesystem::path& path,
                                                       const std::string& header, engine::InputSource* inner,
                                                       std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = path.string() + ": cannot be written (" + std::strerror(errno) + ")";
        return nullptr;
    }
    std::fprintf(file, "# %s\n# seconds  action  x  y   (screen pixels, origin bottom-left)\n",
                 header.c_str());
    std::fflush(file);
    return std::unique_ptr<PointerRecorder>(new PointerRecorder(file, inner));
}

void PointerRecorder::Write(double time, const char* action, glm::vec2 point) {
    // Seventeen digits read back as the very same double: the event lands in its own frame.
    std::fprintf(file_.get(), "%.17g %s %.9g %.9g\n", time, action, point.x, point.y);
    std::fflush(file_.get());
    last_ = point;
}

void PointerRecorder::Pump(engine::InputState& state, double unscaledTime) {
    if (inner_) inner_->Pump(state, unscaledTime);
    const glm::vec2 point = state.pointerPosition();
    // The frame's flags keep no order: a press and a lift in one frame are written press first,
    // as a tap; a lift then a new press in one frame cannot be told apart from it.
    if (state.pointerWentDown())
        Write(unscaledTime, "down", point);
    else if (state.pointerHeld() && held_ && point != last_)
        Write(unscaledTime, "move", point);
    if (state.pointerCameUp()) Write(unscaledTime, "up", point);
    held_ = state.pointerHeld();
}
