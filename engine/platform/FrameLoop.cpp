/*
 * Drives a scene frame by frame, either in a window or with nothing drawn. A windowed frame drains
 * SDL's events into the input source, ticks the scene, swaps buffers and then waits out the frame.
 * Both runs end by quitting the scene and flushing the store. The windowed run lends the scene an
 * input source from its own stack and the renderer a backend tied to the window's context, so it
 * takes both back before it returns.
 */
#include "engine/platform/FrameLoop.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/SdlInputSource.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The scene quits first, so whatever it writes to the store on the way out is part of the flush. A
// failed flush is logged and leaves the exit code alone.
void Finish(Scene& scene, KeyValueStore* store) {
    scene.Quit();
    if (store && !store->Flush()) Log::Warning("could not fold the store's log back into its file");
}

// Has to run before the first tick and again on each size change, as the scene's screen and the
// mouse conversion both rest on these sizes.
void MatchScreen(Scene& scene, const Window& window, SdlInputSource& input) {
    const glm::ivec2 drawable = window.drawableSize();
    scene.screen() = {drawable.x, drawable.y};
    input.SetSizes(window.windowSize(), drawable);
}

// Sleeps out what is left of the frame at the target rate; vsync may already have done it.
class FramePacer {
public:
    // Deadlines advance by whole periods, so a slightly late frame is made up by a shorter wait
    // next time. At 60 fps with the last deadline at 100 ms, the next is 116.7: arriving at 120
    // skips the sleep and keeps 116.7, while arriving at 140 is more than a period late and
    // restarts from 140.
    void Wait(int targetFrameRate) {
        const Clock::time_point now = Clock::now();
        if (targetFrameRate <= 0) {
            next_ = now;
            return;
        }
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        next_ += period;
        if (next_ > now) std::this_thread::sleep_until(next_);
        else if (now - next_ > period) next_ = now;  // fell behind: do not race to catch up
    }

private:
    Clock::time_point next_ = Clock::now();
};

bool SaveScreenshot(RenderBackend& backend, const std::filesystem::path& path) {
    const std::shared_ptr<Texture> picture = backend.ReadPixels();
    // SavePng reports success as an empty string, so a missing picture is turned into an error
    // text and takes the same path.
    const std::string error = picture ? picture->SavePng(path) : "this renderer keeps no picture";
    if (!error.empty()) {
        Log::Error("screenshot failed: " + error);
        return false;
    }
    Log::Info("screenshot written to " + path.string());
    return true;
}

}  // namespace

int RunWindowed(Scene& scene, Window& window, const LoopSettings& settings, KeyValueStore* store) {
    std::string error;
    std::unique_ptr<GlBackend> backend = GlBackend::Create(error);
    if (!backend) {
        Log::Error(error);
        return 1;
    }
    RenderSystem& renderer = scene.System<RenderSystem>();
    renderer.SetBackend(std::move(backend));
    SdlInputSource input;
    // The window's own input first, then whatever else drives the pointer.
    struct Both final : InputSource {
        InputSource* first;
        InputSource* second;
        void Pump(InputState& state, double time) override {
            first->Pump(state, time);
            if (second) second->Pump(state, time);
        }
    } both;
    both.first = &input;
    both.second = settings.driver;
    scene.SetInputSource(&both);
    MatchScreen(scene, window, input);

    const bool screenshot = !settings.screenshot.empty();
    int exitCode = 0;
    FramePacer pacer;
    Clock::time_point last = Clock::now();
    // Frames count from 1, so a setting of 3 ticks exactly three times. A quit event does not cut
    // the frame short: it is still ticked and shown.
    for (int frame = 1, quit = 0; !quit; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) quit = 1;
            else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                MatchScreen(scene, window, input);
            else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                window.ToggleFullscreen();
            else if (event.type == SDL_APP_WILLENTERBACKGROUND && store)
                (void)store->Flush();
            else
                input.Handle(event);
        }
        const Clock::time_point now = Clock::now();
        // A screenshot run steps by a fixed amount so the picture depends on the frame number and
        // not on the machine's speed: 120 frames of 1/60 s always show the scene at 2 s.
        const float realStep = screenshot ? settings.fixedStep : std::chrono::duration<float>(now - last).count();
        last = now;
        scene.Tick(realStep);
        const bool lastFrame = settings.frames > 0 && frame >= settings.frames;
        if (lastFrame && screenshot && !SaveScreenshot(renderer.backend(), settings.screenshot)) exitCode = 1;
        window.SwapBuffers();
        if (lastFrame) quit = 1;
        if (!screenshot) pacer.Wait(scene.time().targetFrameRate());
    }
    Finish(scene, store);
    // The source and the input it points to live on this stack, so the scene must let go of them
    // before the return.
    scene.SetInputSource(nullptr);
    // GL names go with the context: the backend must go first.
    renderer.SetBackend(nullptr);
    return exitCode;
}

int RunHeadless(Scene& scene, int frames, float step, KeyValueStore* store) {
    for (int i = 0; i < frames; ++i) scene.Tick(step);
    Finish(scene, store);
    return 0;
}

}  // namespace engine
