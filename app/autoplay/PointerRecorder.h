#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/InputState.h"

/// Writes a session's pointer as a pointer script (the README's format, screen pixels), whatever
/// fed it: a finger, the mouse, the autopilot or another script. It runs after the other input of
/// the frame (it wraps the driver, which the window's own input precedes) and writes what the
/// frame's pointer did, at the frame's real time with every digit, so a headless replay applies
/// each event in the frame it was recorded in. Each line reaches the file at once: a killed
/// session keeps its recording up to the last frame.
class PointerRecorder final : public engine::InputSource {
public:
    /// The recorder, or null and `error` naming the file when it cannot be written. The header
    /// comment says how to replay it.
    static std::unique_ptr<PointerRecorder> Open(const std::filesystem::path& path, const std::string& header,
                                                 engine::InputSource* inner, std::string& error);

    void Pump(engine::InputState& state, double unscaledTime) override;

private:
    PointerRecorder(std::FILE* file, engine::InputSource* inner) : file_(file, &std::fclose), inner_(inner) {}
    void Write(double time, const char* action, glm::vec2 point);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    engine::InputSource* inner_;
    glm::vec2 last_{0.0f};
    bool held_ = false;
};
