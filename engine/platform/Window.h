#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

struct WindowOptions {
    int width = 540;  // portrait 9:16
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // offscreen pictures and tests
    std::string title = "Wallop";
};

/// An SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0 where that is what the platform
/// has), resizable and high-DPI aware. The context stays current on this thread while it lives.
class Window {
public:
    /// Null, with the reason in error, when there is no display or no suitable context.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size in pixels of the drawable area (larger than the window's size on high-DPI screens).
    glm::ivec2 drawableSize() const;
    /// Size in the window system's units, which mouse positions use.
    glm::ivec2 windowSize() const;
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    void SwapBuffers();

    /// True when the platform has a display to open windows on (or the offscreen driver is chosen).
    static bool DisplayAvailable();

private:
    struct Handles;
    explicit Window(std::unique_ptr<Handles> handles, bool fullscreen);
    std::unique_ptr<Handles> handles_;
    bool fullscreen_;
};

}  // namespace engine
