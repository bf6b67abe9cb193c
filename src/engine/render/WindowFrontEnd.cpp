/*
 * Joins the engine to a desktop window: it opens the window and its GL helpers, feeds SDL events
 * to the input code, draws the frame and shuts everything down in order. open() installs a
 * platform backend, an audio device and a hook service whose callbacks lead back into render();
 * close() takes them out again before the window goes. render() draws the scene first, then the
 * widgets, the GUI commands and the overlay through one UiRenderer pass, and present() swaps the
 * result onto the screen. Window and application events meet in setPaused(), which tells the
 * engine.
 */
#include "engine/render/WindowFrontEnd.h"

#include "engine/anim/AnimService.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsRegistry.h"
#include "engine/graphics/Gui.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleBurst.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/TextMesh.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputRouter.h"
#include "engine/platform/Platform.h"
#include "engine/render/DesktopPlatform.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlMixerDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureStore.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace gw {

namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Lets the engine's frame call the front end at the input and render steps.
class WindowFrameHook : public EngineService {
public:
    explicit WindowFrameHook(Engine&) {}
    void render() override {
        if (renderFn) renderFn();
    }
    void sceneUnloading(Scene&) override {
        if (sceneUnloadingFn) sceneUnloadingFn();
    }
    // Empty before open() and after close(). The service belongs to the engine and can outlive the
    // front end these callbacks point to, hence the tests before the calls.
    std::function<void()> renderFn, sceneUnloadingFn;
};

} // namespace

WindowFrontEnd::WindowFrontEnd(Engine& engine) : engine_(engine), input_(engine.service<InputRouter>()) {
    assetsDir_ = engine.assetsDir().string();
}

WindowFrontEnd::~WindowFrontEnd() { close(); }

bool WindowFrontEnd::open(const WindowConfig& config) {
    start_ = std::chrono::steady_clock::now();
    if (!window_.open(config)) return false;
    font_ = std::make_unique<FontAtlas>();
    font_->load(kFontPath);
    scene_ = std::make_unique<SceneRenderer>(window_.gl());
    ui_ = std::make_unique<UiRenderer>(window_.gl());
    // The window is already open here, so close() does the full teardown of what has been built so
    // far.
    if (!scene_->init() || !ui_->init()) {
        Log::error("render: the shaders do not build on {}; try --headless", window_.rendererName());
        close();
        return false;
    }
    scene_->setFont(font_.get());
    scene_->setSoftwareRasteriser(window_.softwareRasteriser());
    ui_->setFont(font_.get());
    textures_ = std::make_unique<TextureCache>(window_.gl());
    collector_ = std::make_unique<SceneCollector>(engine_);

    auto platform = std::make_unique<DesktopPlatform>(window_);
    // The service takes ownership below; this plain pointer stays behind for drawOverlay() and
    // must be cleared when the backend is removed.
    platform_ = platform.get();
    engine_.service<Platform>().setBackend(std::move(platform));

    auto device = std::make_unique<SdlMixerDevice>();
    // A device that fails to open is destroyed at the end of this function, and the audio service
    // is left as it was.
    if (device->open()) engine_.service<AudioService>().setDevice(std::move(device));

    // Missing controller support is not fatal; keyboard and mouse still work.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::debug("input: no game controller support: {}", SDL_GetError());

    auto& hook = engine_.service<WindowFrameHook>();
    engine_.service<InputRouter>().onCaptureChanged = [](bool captured) { SdlInput::applyCapture(captured); };
    hook.renderFn = [this] { render(); };
    hook.sceneUnloadingFn = [this] { collector_->clearParticles(); }; // sparks do not outlive their scene
    // Reset last, so the time spent loading above does not count as part of the first frame.
    lastFrame_ = lastPresent_ = std::chrono::steady_clock::now();
    return true;
}

// Takes things down in reverse dependency: first the callbacks and backends that reach into this
// object or the window, then the objects that own GL names, and the window with its GL context
// last. A second call returns at once, so the destructor may follow an explicit close().
void WindowFrontEnd::close() {
    if (!window_.isOpen()) return;
    if (auto* hook = engine_.findService<WindowFrameHook>()) {
        hook->renderFn = nullptr;
        hook->sceneUnloadingFn = nullptr;
    }
    if (platform_ != nullptr) {
        engine_.service<Platform>().setBackend(nullptr);
        platform_ = nullptr;
    }
    if (auto* audio = engine_.findService<AudioService>()) audio->setDevice(nullptr);
    if (auto* router = engine_.findService<InputRouter>()) {
        // Releases held input before the capture callback is removed.
        router->releaseAll();
        router->onCaptureChanged = nullptr;
    }
    SdlInput::applyCapture(false);
    textures_.reset();
    ui_.reset();
    scene_.reset();
    // The atlas texture needs the GL context for its removal, so it goes before the font object
    // and the window.
    if (font_) font_->releaseTexture(window_.gl());
    font_.reset();
    window_.close();
}

// Time since the previous call, at least 1 ns, so a frame never has a zero length even when two
// clock readings are equal.
int64_t WindowFrontEnd::frameNs() {
    auto now = std::chrono::steady_clock::now();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - lastFrame_).count();
    lastFrame_ = now;
    return std::max<int64_t>(1, ns);
}

void WindowFrontEnd::waitWhilePaused() {
    // Sleeps until an event arrives or 100 ms pass. With a null argument SDL leaves the event in
    // the queue, where pumpEvents() still finds it.
    SDL_WaitEventTimeout(nullptr, 100);
    lastFrame_ = std::chrono::steady_clock::now(); // the pause is not game time
}

// SDL reports positions in window points, which differ from pixels on high density screens: 1280
// points over 2560 pixels give a factor of 2. A window without size yet gets a factor of 1 rather
// than a division by zero.
glm::vec2 WindowFrontEnd::toPixels(glm::vec2 points) const {
    const float sx = window_.pointWidth() > 0 ? static_cast<float>(window_.pixelWidth()) / static_cast<float>(window_.pointWidth()) : 1.0f;
    const float sy = window_.pointHeight() > 0 ? static_cast<float>(window_.pixelHeight()) / static_cast<float>(window_.pointHeight()) : 1.0f;
    return {points.x * sx, points.y * sy};
}

// Empties the event queue and returns false once a quit event was seen; events behind it are still
// handled. The scale passed on lets the input code turn points into pixels.
bool WindowFrontEnd::pumpEvents() {
    bool open = true;
    const glm::vec2 scale = toPixels({1.0f, 1.0f});
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(false);
            break;
        default:
            input_.handle(event, scale.x, scale.y, window_.pixelWidth(), window_.pixelHeight());
            break;
        }
    }
    // Comes after the loop so that it sees the key presses just delivered.
    handleFrontEndKeys();
    return open;
}

// Focus and visibility are kept as two flags because they change independently: a window that is
// restored without getting the focus stays paused, as the other flag still holds.
void WindowFrontEnd::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    // Moves, resizes and the like must not touch the pause state.
    default: return;
    }
    setPaused(focusLost_ || minimised_);
}

void WindowFrontEnd::setPaused(bool paused) {
    // Several events may report the same state; the engine is told about changes alone.
    if (paused == paused_) return;
    paused_ = paused;
    // Keys let go while another window has the focus send no release here, so they would otherwise
    // remain held after the pause.
    if (paused) engine_.service<InputRouter>().releaseAll();
    Log::info("window: application {}", paused ? "paused" : "resumed");
    engine_.setApplicationPaused(paused);
}

void WindowFrontEnd::handleFrontEndKeys() {
    if (input_.keyPressed("F11")) engine_.service<Platform>().toggleFullScreen();
    // Plain F counts only while an enabled component of this type sits on an active object, so
    // other scenes can use the key themselves.
    if (input_.keyPressed("F") && sceneHasComponent("LoadSceneButton")) engine_.service<Platform>().toggleFullScreen();
    if (input_.keyPressed("F3")) overlay_ = !overlay_;
}

// Walks the loaded scenes with an explicit stack and stops at the first match. An inactive object
// is skipped together with its children.
bool WindowFrontEnd::sceneHasComponent(const char* typeName) const {
    std::vector<const GameObject*> stack;
    for (Scene* scene : engine_.scenes().loadedScenes())
        for (const auto& root : scene->roots()) stack.push_back(root.get());
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        if (!object->activeInHierarchy()) continue;
        for (const auto& c : object->components())
            if (c->type().name == typeName && c->enabled()) return true;
        for (std::size_t i = 0; i < object->childCount(); ++i) stack.push_back(object->child(i));
    }
    return false;
}

void WindowFrontEnd::collectScene(RenderQueue& queue, std::vector<CameraView>& cameras, Environment& env) {
    const float aspect = static_cast<float>(std::max(1, window_.pixelWidth())) / static_cast<float>(std::max(1, window_.pixelHeight()));
    collector_->collect(queue, cameras, env, aspect);
}

// Draws a whole frame without swapping, which lets both the engine's frame and screenshot() use
// it. The draw call counter is reset first and read after the interface is flushed, so it covers
// the scene and the interface.
void WindowFrontEnd::render() {
    if (!window_.isOpen()) return;
    const int width = window_.pixelWidth(), height = window_.pixelHeight();
    GlApi& gl = window_.gl();
    gl.resetDrawCalls();
    engine_.service<GuiService>().setScreenSize(static_cast<float>(width), static_cast<float>(height));
    Environment env;
    collectScene(queue_, cameras_, env);
    if (cameras_.empty()) {
        // No camera (a menu of widgets only): a dim dusk sky behind them rather than black.
        CameraView backdrop;
        // Looks about 7 degrees above level, which keeps the horizon in the picture.
        backdrop.view = glm::lookAt(glm::vec3(0.0f), glm::vec3(0.0f, 0.12f, -1.0f), glm::vec3(0, 1, 0));
        backdrop.projection = glm::perspective(glm::radians(60.0f), static_cast<float>(width) / static_cast<float>(std::max(1, height)), 0.1f, 10.0f);
        Environment dusk = env;
        dusk.skyTop *= 0.35f;
        dusk.skyHorizon *= 0.45f;
        dusk.fogColor *= 0.45f;
        dusk.fogDensity = 0.0f;
        // Whatever was collected must not appear in front of the backdrop.
        queue_.clear();
        scene_->render(queue_, {backdrop}, dusk, width, height);
    } else {
        // The quality setting's scale goes to the scene alone; the interface below is laid out for
        // the full window size.
        scene_->render(queue_, cameras_, env, width, height, engine_.service<Platform>().quality().resolutionScale);
    }
    // Order is depth here: GUI commands cover the widgets, and the overlay covers both.
    ui_->begin(width, height);
    drawUi();
    drawGui();
    drawOverlay();
    stats_.uiItems = ui_->itemCount();
    ui_->flush();
    // Filled in after drawOverlay() has run, so the overlay shows the counts of the previous
    // frame.
    stats_.objects = static_cast<int>(engine_.service<GraphicsRegistry>().meshes.size());
    stats_.drawCalls = gl.drawCalls();
    stats_.instancesDrawn = cameras_.empty() ? 0 : static_cast<int>(scene_->instancesDrawn());
}

// Uploads a stored picture when it is new or its version has changed, and otherwise returns the
// texture from last time. If handle 7 was uploaded at version 2 and the store now has version 3,
// the pixels are sent again under the same key. An unknown handle gives 0, which draws the colour
// alone.
unsigned WindowFrontEnd::pictureTexture(uint32_t handle) {
    const Picture* picture = engine_.service<PictureStore>().find(handle);
    if (!picture) return 0;
    // The prefix keeps handles apart from the file paths that share this cache.
    const std::string key = "picture:" + std::to_string(handle);
    auto uploaded = pictureVersions_.find(handle);
    if (uploaded == pictureVersions_.end() || uploaded->second.version != picture->version) {
        unsigned texture = textures_->fromPixels(key, picture->rgba.data(), picture->width, picture->height);
        pictureVersions_[handle] = {picture->version, texture};
        return texture;
    }
    return uploaded->second.texture;
}

void WindowFrontEnd::drawUi() {
    UIService* service = &engine_.service<UIService>();
    // The size is set before update() so that the list is built for the window as it is now.
    service->setScreenSize(static_cast<float>(window_.pixelWidth()), static_cast<float>(window_.pixelHeight()));
    service->update();
    // The list is drawn front to back in its own order, so later items cover earlier ones. An
    // item's kind must match the real type of its graphic, because the casts below are unchecked.
    for (const UIDrawItem& item : service->drawList()) {
        const UiRect rect{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
        const UiRect clip{item.clip.x, item.clip.y, item.clip.w, item.clip.h};
        ui_->setClip(item.clipped ? &clip : nullptr);
        switch (item.kind) {
        case UIDrawItem::Kind::Image: {
            const auto* image = static_cast<const Image*>(item.graphic);
            unsigned texture = image->sprite.empty() ? 0 : textures_->get(assetsDir_ + "/pictures/" + image->sprite + ".png");
            // The fill amount counts for filled images alone; other types are drawn whole whatever
            // value they hold.
            float fill = image->imageType == ImageType::Filled ? image->fillAmount() : 1.0f;
            UiFill method = image->fillMethod == FillMethod::Vertical ? UiFill::Vertical
                            : image->fillMethod == FillMethod::Radial360 ? UiFill::Radial360
                                                                         : UiFill::Horizontal;
            ui_->image(rect, texture, item.color, fill, method);
            break;
        }
        case UIDrawItem::Kind::RawImage: {
            const auto* raw = static_cast<const RawImage*>(item.graphic);
            // A picture handle takes precedence over a texture name; with neither, the rectangle
            // shows its colour.
            unsigned texture = raw->picture != 0 ? pictureTexture(raw->picture)
                               : raw->texture.empty() ? 0
                                                      : textures_->get(assetsDir_ + "/pictures/" + raw->texture + ".png");
            ui_->image(rect, texture, item.color);
            break;
        }
        case UIDrawItem::Kind::Text: {
            const auto* text = static_cast<const Text*>(item.graphic);
            const float size = static_cast<float>(text->fontSize) * item.scale;
            // The alignment value counts through three columns and three rows: 5 is column 2, row
            // 1, which means right and vertically centred.
            const int column = static_cast<int>(text->alignment) % 3;
            const int row = static_cast<int>(text->alignment) / 3;
            const UiAlign align = column == 0 ? UiAlign::Left : column == 1 ? UiAlign::Centre : UiAlign::Right;
            // Counts lines as UiRenderer::text() draws them, with a trailing newline adding an
            // empty one; a different count would shift the block.
            int lines = 1 + static_cast<int>(std::count(text->text.begin(), text->text.end(), '\n'));
            const float blockHeight = font_->lineHeight(size) * static_cast<float>(lines);
            UiRect at = rect;
            // text() starts at the top of its rectangle, so the rectangle is moved instead: two
            // lines of 20 pixels in a height of 100 start 30 lower when centred and 60 lower at
            // the bottom.
            if (row == 1) at.y += (rect.height - blockHeight) * 0.5f;
            if (row == 2) at.y += rect.height - blockHeight;
            ui_->text(at, text->text, size, item.color, align);
            break;
        }
        }
    }
    // The clip of the last item would otherwise also cut the focus frame, the GUI commands and the
    // overlay.
    ui_->setClip(nullptr);
    UIRect focus;
    float focusScale = 1.0f;
    if (service->focusFrame(focus, focusScale)) ui_->focusFrame({focus.x, focus.y, focus.w, focus.h}, 4.0f * focusScale);
}

// Draws the collected commands in order and without clipping; one without a picture becomes a
// rectangle in its tint.
void WindowFrontEnd::drawGui() {
    for (const GuiCommand& command : engine_.service<GuiService>().commands()) {
        unsigned texture = command.picture.empty() ? 0 : textures_->get(assetsDir_ + "/pictures/" + command.picture + ".png");
        ui_->image({command.rect.x, command.rect.y, command.rect.width, command.rect.height}, texture, command.tint);
    }
}

void WindowFrontEnd::drawOverlay() {
    const float width = static_cast<float>(window_.pixelWidth());
    // Seconds since open(), the clock by which the platform is asked for its current notice.
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (platform_ != nullptr) {
        std::string_view notice = platform_->notice(now);
        if (!notice.empty()) {
            // Adds 20 pixels of margin on both sides: a text 300 wide gets a box of 340, which
            // starts at x = 470 on a 1280 pixel wide window.
            const float w = font_->measureWidth(notice, 22.0f) + 40.0f;
            // below the top bar of a HUD, above the middle of the screen
            ui_->quad({(width - w) * 0.5f, 96.0f, w, 44.0f}, {0.06f, 0.07f, 0.08f, 0.85f});
            ui_->text({(width - w) * 0.5f, 106.0f, w, 30.0f}, notice, 22.0f, {0.92f, 0.90f, 0.84f, 1.0f}, UiAlign::Centre);
        }
    }
    // Notices above appear regardless of this switch; F3 toggles the statistics alone.
    if (!overlay_) return;
    // The frame time is tested before the division, since it can still be zero before the first
    // present().
    const std::string lines = fmt::format("{:.2f} ms  ({:.0f} fps)\ndraw calls {}\nobjects {} ({} in view)\nui items {}",
                                          stats_.frameMs, stats_.frameMs > 0 ? 1000.0 / stats_.frameMs : 0.0,
                                          stats_.drawCalls, stats_.objects, stats_.instancesDrawn, stats_.uiItems);
    // left, under where a HUD keeps its top-left panel
    ui_->quad({10.0f, 140.0f, 230.0f, 104.0f}, {0.0f, 0.0f, 0.0f, 0.6f});
    ui_->text({20.0f, 146.0f, 210.0f, 90.0f}, lines, 17.0f, {0.75f, 1.0f, 0.75f, 1.0f});
}

void WindowFrontEnd::present() {
    window_.swap();
    auto now = std::chrono::steady_clock::now();
    // Measured from swap to swap, so it includes time spent waiting for the display and not just
    // the drawing work.
    stats_.frameMs = std::chrono::duration<double, std::milli>(now - lastPresent_).count();
    lastPresent_ = now;
}

bool WindowFrontEnd::screenshot(const std::string& path) {
    if (!window_.isOpen()) {
        Log::error("render: no window to take the screenshot {} from", path);
        return false;
    }
    // Draws a fresh frame and saves it before a swap, because the back buffer's content is
    // undefined after one.
    render();
    return Screenshot::save(window_.gl(), path, window_.pixelWidth(), window_.pixelHeight());
}

} // namespace gw
