/*
 * Owns an SDL window, its OpenGL 3.3 core context and the loaded GL function table. open builds
 * them in order, and a failure at any step stores a message and calls close, which leaves the
 * object ready for another open. swap presents frames and uses a fence to limit how far the CPU
 * runs ahead of the GPU. Size queries return 0 while no window exists.
 */
#include "engine/render/RenderWindow.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace gw {

namespace {
constexpr const char* kAdvice =
    "; try SDL_VIDEODRIVER=offscreen (no X server needed), run under xvfb-run, "
    "or start with --headless";
}

RenderWindow::~RenderWindow() { close(); }

// The message is composed before close, since the SDL calls made there could replace the text of
// SDL_GetError.
void RenderWindow::fail(const std::string& what) {
    error_ = what + ": " + SDL_GetError() + kAdvice;
    close();
}

bool RenderWindow::open(const WindowConfig& config) {
    close();
    error_.clear();
    // Stops SDL from turning touches into mouse events and the reverse, so one press is not
    // reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Video may already be running for another user, so ownsVideo_ records whether close has to
    // shut it down.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail("cannot start SDL video");
            return false;
        }
        ownsVideo_ = true;
    }
    // These attributes must be set before the window is created, because SDL picks the pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (window_ == nullptr) {
        fail("cannot create a " + std::to_string(config.width) + "x" + std::to_string(config.height) + " window");
        return false;
    }
    fullscreen_ = config.fullscreen;
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        fail("cannot create an OpenGL 3.3 core context");
        return false;
    }
    const char* missing = nullptr;
    if (!gl_.load(&missing)) {
        error_ = std::string("the OpenGL driver lacks ") + missing + kAdvice;
        close();
        return false;
    }
    // A refused swap interval is not fatal, and it is logged just when vsync was wanted.
    if (SDL_GL_SetSwapInterval(config.vsync ? 1 : 0) != 0 && config.vsync)
        Log::debug("render: vsync unavailable ({})", SDL_GetError());
    const auto* renderer = reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
    rendererName_ = renderer != nullptr ? renderer : "unknown";
    Log::info("render: {} ({}), {}x{} pixels", rendererName_, version != nullptr ? version : "?",
              pixelWidth(), pixelHeight());
    return true;
}

// Releases in reverse order of creation: the fence needs the context and gl_, and the context goes
// before its window. Handles are cleared along the way, so a repeated call does nothing more.
void RenderWindow::close() {
    if (lastFrame_ != nullptr && gl_.DeleteSync != nullptr) gl_.DeleteSync(lastFrame_);
    lastFrame_ = nullptr;
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ownsVideo_ = false;
    }
    gl_ = GlApi{};
}

void RenderWindow::swap() {
    if (window_ == nullptr) return;
    // Waits for the GPU to finish the previous frame before presenting this one, so frames cannot
    // pile up and add input delay. After a timeout it carries on regardless.
    if (lastFrame_ != nullptr) {
        gl_.ClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000); // at most 1 s
        gl_.DeleteSync(lastFrame_);
        lastFrame_ = nullptr;
    }
    SDL_GL_SwapWindow(window_);
    lastFrame_ = gl_.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

// The stored state changes after SDL succeeds, so a failed switch can be tried again.
void RenderWindow::setFullscreen(bool on) {
    if (window_ == nullptr || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning("render: cannot switch full screen {}: {}", on ? "on" : "off", SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

// Drawable pixels can outnumber window points: on a display scaled by two, a 1280-point window is
// 2560 pixels wide. Use pixels for GL viewports and points for window coordinates.
int RenderWindow::pixelWidth() const {
    int w = 0, h = 0;
    if (window_ != nullptr) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int RenderWindow::pixelHeight() const {
    int w = 0, h = 0;
    if (window_ != nullptr) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int RenderWindow::pointWidth() const {
    int w = 0, h = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int RenderWindow::pointHeight() const {
    int w = 0, h = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

// Searches the renderer name that open stored for known CPU implementations; the match is
// case-sensitive.
bool RenderWindow::softwareRasteriser() const {
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (rendererName_.find(name) != std::string::npos) return true;
    return false;
}

// SDL gives no window the id 0, so 0 can stand for no window.
unsigned RenderWindow::windowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

} // namespace gw
