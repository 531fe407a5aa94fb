#include "engine/platform/FrameLoop.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

// Sleeps out what is left of the frame at the target rate; vsync may already have done it.
class FramePacer {
public:
    void Wait(int targetFrameRate) {
        const Clock::time_point now = Clock::now();
        if (targetFrameRate <= 0) {
            next_ = now;
            return;
        }
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        next_ += period;
        if (next_ > now)
            std::this_thread::sleep_until(next_);
        else if (now - next_ > period)
            next_ = now;  // fell behind: do not race to catch up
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

// The window's own input first, then whatever else drives the pointer.
struct BothSources final : InputSource {
    InputSource* first = nullptr;
    InputSource* second = nullptr;
    void Pump(InputState& state, double time) override {
        first->Pump(state, time);
        if (second) second->Pump(state, time);
    }
};

// How long an as-fast-as-possible run keeps stepping before it shows a frame. Showing one costs a
// browser on a software renderer some 30 ms: a fifth of a second of stepping keeps nine tenths of
// the time for the game, and the page still moves five times a second.
constexpr auto kFastBatch = std::chrono::milliseconds(200);

}  // namespace

struct WindowedLoop::State {
    Scene& scene;
    Window& window;
    LoopSettings settings;
    KeyValueStore* store;
    RenderSystem& renderer;
    SdlInputSource input;
    BothSources both;
    FramePacer pacer;
    Clock::time_point last = Clock::now();
    int frame = 0;
    int exitCode = 0;
    bool hidden = false;  // a minimised window or a hidden browser tab
    bool over = false;

    State(Scene& s, Window& w, LoopSettings l, KeyValueStore* k)
        : scene(s), window(w), settings(std::move(l)), store(k), renderer(s.System<RenderSystem>()) {}

    void MatchScreen() {
        const glm::ivec2 drawable = window.drawableSize();
        scene.screen() = {drawable.x, drawable.y};
        input.SetSizes(window.windowSize(), drawable);
    }

    void HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                over = true;
            } else if (event.type == SDL_WINDOWEVENT) {
                const auto what = event.window.event;
                if (what == SDL_WINDOWEVENT_SIZE_CHANGED)
                    MatchScreen();
                else if (what == SDL_WINDOWEVENT_HIDDEN || what == SDL_WINDOWEVENT_MINIMIZED)
                    hidden = true;
                else if (what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED)
                    hidden = false;
                if (what == SDL_WINDOWEVENT_HIDDEN || what == SDL_WINDOWEVENT_MINIMIZED ||
                    what == SDL_WINDOWEVENT_FOCUS_LOST)
                    input.LoseFocus();
            } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                window.ToggleFullscreen();
            } else if (event.type == SDL_APP_WILLENTERBACKGROUND && store) {
                (void)store->Flush();
            } else {
                input.Handle(event);
            }
        }
    }

    // One frame of the scene; drawn frames are shown, the others only prepared.
    void Tick(float realStep, bool shown) {
        ++frame;
        renderer.SetPresenting(shown);
        scene.Tick(realStep);
        renderer.SetPresenting(true);
        if (store) store->RetryKeptWrites();
    }

    bool LastFrame() const { return settings.frames > 0 && frame >= settings.frames; }
    bool Stopped() const { return over || LastFrame() || (settings.keepRunning && !settings.keepRunning()); }

    void Step() {
        HandleEvents();
        const Clock::time_point now = Clock::now();
        // A hidden window's time is not play: the first frame back continues where it stopped.
        const float realStep = hidden ? 0.0f : std::chrono::duration<float>(now - last).count();
        last = now;
        // The game hears of a loss of focus at once, in a frame of no time, even as the window hides.
        if (hidden && !over && input.FocusLossPending()) Tick(0.0f, false);
        if (hidden || over) return;
        const bool screenshot = !settings.screenshot.empty();
        if (settings.asFastAsPossible) {
            while (!Stopped() && Clock::now() - now < kFastBatch) Tick(settings.fixedStep, false);
            if (!Stopped()) Tick(settings.fixedStep, true);
        } else {
            Tick(screenshot ? settings.fixedStep : realStep, true);
        }
        if (LastFrame() && screenshot && !SaveScreenshot(renderer.backend(), settings.screenshot))
            exitCode = 1;
        window.SwapBuffers();
    }
};

WindowedLoop::WindowedLoop(Scene& scene, Window& window, LoopSettings settings, KeyValueStore* store,
                           std::string& error) {
    std::unique_ptr<GlBackend> backend = GlBackend::Create(error);
    if (!backend) return;
    state_ = std::make_unique<State>(scene, window, std::move(settings), store);
    state_->renderer.SetBackend(std::move(backend));
    state_->both.first = &state_->input;
    state_->both.second = state_->settings.driver;
    scene.SetInputSource(&state_->both);
    state_->MatchScreen();
}

WindowedLoop::~WindowedLoop() {
    if (state_) (void)Finish();
}

bool WindowedLoop::Frame() {
    if (!state_) return false;
    State& s = *state_;
    if (s.Stopped()) return false;
    s.Step();
#ifndef __EMSCRIPTEN__
    if (s.settings.screenshot.empty() && !s.settings.asFastAsPossible)
        s.pacer.Wait(s.scene.time().targetFrameRate());
#endif
    return !s.Stopped();
}

int WindowedLoop::Finish() {
    if (!state_) return 1;
    const std::unique_ptr<State> s = std::move(state_);
    engine::Finish(s->scene, s->store);
    s->scene.SetInputSource(nullptr);
    // GL names go with the context: the backend must go first.
    s->renderer.SetBackend(nullptr);
    return s->exitCode;
}

#ifdef __EMSCRIPTEN__
namespace {
struct PageRun {
    std::function<bool()> frame;
    std::function<void()> done;
};
void PageFrame(void* argument) {
    auto* run = static_cast<PageRun*>(argument);
    if (run->frame()) return;
    emscripten_cancel_main_loop();
    const std::unique_ptr<PageRun> over(run);
    over->done();
}
}  // namespace

void RunUntilDone(std::function<bool()> frame, std::function<void()> done) {
    // Zero frames per second: the browser's animation frames, which also stop in a hidden tab.
    emscripten_set_main_loop_arg(PageFrame, new PageRun{std::move(frame), std::move(done)}, 0, 0);
}
#else
void RunUntilDone(std::function<bool()> frame, std::function<void()> done) {
    while (frame()) {
    }
    done();
}
#endif

int RunHeadless(Scene& scene, int frames, float step, KeyValueStore* store) {
    for (int i = 0; i < frames; ++i) {
        scene.Tick(step);
        if (store) store->RetryKeptWrites();
    }
    Finish(scene, store);
    return 0;
}

}  // namespace engine
