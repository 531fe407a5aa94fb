#pragma once

#include <filesystem>

namespace engine {

class InputSource;
class KeyValueStore;
class Scene;
class Window;

struct LoopSettings {
    int frames = 0;  // windowed: 0 runs until the window closes
    /// Written from the last frame (frames must be set); frames then advance by the fixed step.
    std::filesystem::path screenshot;
    float fixedStep = 1.0f / 60.0f;  // headless and screenshot runs
    /// Also pumped each frame, after the window's own events (an autopilot, a script). Not owned.
    InputSource* driver = nullptr;
};

/// Runs the scene in the window: SDL events feed the input, the drawable size is the scene's screen,
/// F11 toggles fullscreen, frames are paced to the scene's target frame rate, and closing the
/// window quits the scene and flushes the store. Returns the process exit code.
int RunWindowed(Scene& scene, Window& window, const LoopSettings& settings, KeyValueStore* store);

/// Runs frames of a fixed step with no window and nothing drawn, then quits the scene and flushes
/// the store. Returns the process exit code.
int RunHeadless(Scene& scene, int frames, float step, KeyValueStore* store);

}  // namespace engine
