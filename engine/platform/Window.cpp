#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
};

namespace {

[[maybe_unused]] bool Set(const char* variable) {  // the browser has no such variables
    const char* value = std::getenv(variable);
    return value && *value;
}

void RequestContext(bool es) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth and samples live in the renderer's own target; the window only shows the result.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

bool Window::DisplayAvailable() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#else
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
#endif
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // The video system and the GL driver stay loaded for the rest of the run once a window has been
    // opened: drivers keep state in their globals, and unloading them at every window close only
    // makes leak checkers report it (and the next window load them again).
    static bool driverLoaded = false;
    if (!driverLoaded) driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    auto handles = std::make_unique<Handles>();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#ifdef __EMSCRIPTEN__
    const bool kinds[] = {true};  // WebGL 2 is OpenGL ES 3.0
#else
    const bool kinds[] = {false, true};
#endif
    for (bool es : kinds) {
        RequestContext(es);
        handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (handles->window) handles->context = SDL_GL_CreateContext(handles->window);
        if (handles->context) break;
        if (handles->window) SDL_DestroyWindow(handles->window);
        handles->window = nullptr;
    }
    if (!handles->context) {
        error = std::string("cannot create an OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(handles->window, handles->context);
#ifndef __EMSCRIPTEN__  // a page is shown at the browser's animation frames, its own vsync
    // Adaptive vsync where offered, plain vsync otherwise.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
#endif
    return std::unique_ptr<Window>(new Window(std::move(handles), options.fullscreen));
}

Window::Window(std::unique_ptr<Handles> handles, bool fullscreen)
    : handles_(std::move(handles)), fullscreen_(fullscreen) {}

Window::~Window() = default;

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles_->window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window, &w, &h);
    return {w, h};
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(handles_->window, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(handles_->window);
}

}  // namespace engine
