#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class InputSource;
class KeyValueStore;
class Scene;
class SdlInputSource;
class Window;

struct LoopSettings {
    int frames = 0;  // windowed: 0 runs until the window closes
    /// Written from the last frame (frames must be set); frames then advance by the fixed step.
    std::filesystem::path screenshot;
    float fixedStep = 1.0f / 60.0f;  // headless, screenshot and as-fast-as-possible runs
    /// Frames advance by the fixed step, as many as fit in a shown frame, and only the last of them
    /// is drawn: a run as quick as a headless one that still shows where it is.
    bool asFastAsPossible = false;
    /// Also pumped each frame, after the window's own events (an autopilot, a script). Not owned.
    InputSource* driver = nullptr;
    /// Asked after each frame; false ends the run as closing the window does.
    std::function<bool()> keepRunning;
};

/// A windowed run, a frame at a time: SDL events feed the input, the drawable size is the scene's
/// screen, F11 toggles fullscreen, and closing the window ends the run. The scene draws through
/// the window's GL context from construction until Finish.
class WindowedLoop {
public:
    /// error says why the window cannot draw; the loop then has no frame to run.
    WindowedLoop(Scene& scene, Window& window, LoopSettings settings, KeyValueStore* store,
                 std::string& error);
    ~WindowedLoop();
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    /// Runs one shown frame, paced to the scene's target frame rate on the desktop (the browser
    /// paces its own animation frames). False once the run is over.
    bool Frame();
    /// Quits the scene, flushes the store and gives the scene back its null renderer; the run's exit
    /// code. Called once, after the last frame.
    int Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Calls frame until it returns false, then done. On the desktop that happens before this returns;
/// in the browser, whose page must get control back between frames, frame runs once per animation
/// frame after this has returned (keep what they use alive in what they capture).
void RunUntilDone(std::function<bool()> frame, std::function<void()> done);

/// Runs frames of a fixed step with no window and nothing drawn, then quits the scene and flushes
/// the store. Returns the process exit code.
int RunHeadless(Scene& scene, int frames, float step, KeyValueStore* store);

}  // namespace engine
