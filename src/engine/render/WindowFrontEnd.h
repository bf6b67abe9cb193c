#pragma once
// WindowFrontEnd: the game in a window. Opens the SDL window and GL context, installs the
// desktop platform and the SDL2_mixer sound device into the engine, turns window events into
// InputEvents for the InputRouter (which routes them as it does a script's), and draws each frame at the engine's
// render step: the cameras' 3-D views, the UI, the immediate-mode GUI list (fades), notices
// and the F3 overlay.
//
//   WindowFrontEnd window(engine);
//   if (!window.open(config)) { print window.error(); exit 1; }
//   while (!engine.quitRequested() && window.pumpEvents()) {
//       if (engine.applicationPaused()) { window.waitWhilePaused(); continue; }
//       engine.frame(window.frameNs());   // draws during the frame's render step
//       window.present();
//   }
//   window.screenshot("last.png");
//
// Keys: F11 full screen everywhere; F too in scenes that have a LoadSceneButton; F3 the
// overlay (frame time, draw calls, objects); Escape, Android's back key and a pad's Back are
// the "back" action. Focus loss or minimising pauses the
// application (no frames run; the store commits) until the window comes back.

#include "engine/render/RenderQueue.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/SdlInput.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace gw {

class DesktopPlatform;
class Engine;
class FontAtlas;
class GameObject;
class SceneCollector;
class SceneRenderer;
class TextureCache;
class UiRenderer;

struct FrameStats {
    int drawCalls = 0;
    int objects = 0;         // enabled mesh renderers
    int instancesDrawn = 0;  // shape instances inside some camera's view (contact shadows included)
    int uiItems = 0;
    double frameMs = 0.0;    // real time between the last two presents
};

class WindowFrontEnd {
public:
    explicit WindowFrontEnd(Engine& engine);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // False with error() (what failed and what to try) when no window or context can be made.
    bool open(const WindowConfig& config);
    void close();
    const std::string& error() const { return window_.error(); }

    // Handles every pending window event. False once the window was closed by the user.
    bool pumpEvents();
    // Real time since the previous frame began (the engine clamps long frames).
    int64_t frameNs();
    // Sleeps a little waiting for events while the application is paused.
    void waitWhilePaused();
    // Draws the current state (the engine's render step calls this).
    void render();
    void present();
    // Draws the current state again and writes it as a PNG. False (logged) on failure.
    bool screenshot(const std::string& path);

    SdlInput& input() { return input_; }
    RenderWindow& window() { return window_; }
    const FrameStats& stats() const { return stats_; }
    bool overlayShown() const { return overlay_; }
    void setOverlayShown(bool on) { overlay_ = on; }

    // Builds this frame's 3-D draw list from the scene (exposed for tests and benchmarks).
    void collectScene(RenderQueue& queue, std::vector<CameraView>& cameras, Environment& env);

private:
    void handleWindowEvent(const union SDL_Event& event);
    void handleFrontEndKeys();
    void setPaused(bool paused);
    bool sceneHasComponent(const char* typeName) const;
    void drawUi();
    void drawGui();
    void drawOverlay();
    glm::vec2 toPixels(glm::vec2 points) const;

    Engine& engine_;
    RenderWindow window_;
    SdlInput input_;
    std::unique_ptr<FontAtlas> font_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<TextureCache> textures_;
    // Pictures made at run time (PictureStore), uploaded again when their version changes.
    struct UploadedPicture {
        uint32_t version;
        unsigned texture;
    };
    std::unordered_map<uint32_t, UploadedPicture> pictureVersions_;
    unsigned pictureTexture(uint32_t handle);
    std::unique_ptr<SceneCollector> collector_;
    DesktopPlatform* platform_ = nullptr; // owned by the engine's Platform service
    RenderQueue queue_;
    std::vector<CameraView> cameras_;
    FrameStats stats_;
    bool overlay_ = false;
    bool paused_ = false;
    bool minimised_ = false, focusLost_ = false;
    std::chrono::steady_clock::time_point lastFrame_{}, lastPresent_{}, start_{};
    std::string assetsDir_;
};

} // namespace gw
