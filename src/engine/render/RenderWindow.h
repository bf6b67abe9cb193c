#pragma once
// RenderWindow: the SDL window with its OpenGL 3.3 core context. Resizable, vsync on,
// high-DPI aware (drawable size in pixels may exceed the window size in points).
// Works under SDL's offscreen video driver (EGL, no X server) as well as under X11.

#include "engine/render/GlApi.h"

#include <string>

struct SDL_Window;

namespace gw {

struct WindowConfig {
    std::string title = "Gravewatch";
    int width = 1280;   // window size in points
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false; // tests: no visible window even under a display
};

class RenderWindow {
public:
    RenderWindow() = default;
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    // Creates the window and the context and loads the GL functions. On failure returns
    // false, leaves nothing open and puts a message with advice in error().
    bool open(const WindowConfig& config);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // Shows the frame. At most one frame stays queued in the driver: without this, a driver
    // that does not block on swap (the offscreen one) queues frames without bound.
    void swap();
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }

    // Size of the drawable in pixels (what the viewport covers).
    int pixelWidth() const;
    int pixelHeight() const;
    // Window size in points (what mouse coordinates use).
    int pointWidth() const;
    int pointHeight() const;
    unsigned windowId() const;

    const GlApi& gl() const { return gl_; }
    GlApi& gl() { return gl_; }
    SDL_Window* sdlWindow() const { return window_; }
    const std::string& error() const { return error_; }
    const std::string& rendererName() const { return rendererName_; }
    // Mesa's llvmpipe / softpipe or another CPU rasteriser.
    bool softwareRasteriser() const;

private:
    void fail(const std::string& what);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GLsync lastFrame_ = nullptr;
    bool ownsVideo_ = false;
    bool fullscreen_ = false;
    GlApi gl_;
    std::string error_;
    std::string rendererName_;
};

} // namespace gw
