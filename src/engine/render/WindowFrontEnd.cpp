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
#include "engine/platform/Platform.h"
#include "engine/render/DesktopPlatform.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/ParticleField.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScenePoser.h"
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
    void beginFrame() override {
        if (beginFrameFn) beginFrameFn();
    }
    void render() override {
        if (renderFn) renderFn();
    }
    void sceneUnloading(Scene&) override {
        if (sceneUnloadingFn) sceneUnloadingFn();
    }
    std::function<void()> beginFrameFn, renderFn, sceneUnloadingFn;
};

// Movement keys are axes, not buttons; everything else bound is a button action.
bool isMovementAction(const std::string& action) {
    return action == "forward" || action == "backward" || action == "left" || action == "right";
}

glm::vec3 rgb(const glm::vec4& c) { return glm::vec3(c); }
} // namespace

WindowFrontEnd::WindowFrontEnd(Engine& engine) : engine_(engine) {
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
    if (!scene_->init() || !ui_->init()) {
        Log::error("render: the shaders do not build on {}; try --headless", window_.rendererName());
        close();
        return false;
    }
    scene_->setFont(font_.get());
    scene_->setSoftwareRasteriser(window_.softwareRasteriser());
    ui_->setFont(font_.get());
    textures_ = std::make_unique<TextureCache>(window_.gl());
    particles_ = std::make_unique<ParticleField>();

    auto platform = std::make_unique<DesktopPlatform>(window_);
    platform_ = platform.get();
    engine_.service<Platform>().setBackend(std::move(platform));

    auto device = std::make_unique<SdlMixerDevice>();
    if (device->open()) engine_.service<AudioService>().setDevice(std::move(device));

    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::debug("input: no game controller support: {}", SDL_GetError());

    auto& hook = engine_.service<WindowFrameHook>();
    hook.beginFrameFn = [this] { feedInputActions(); };
    hook.renderFn = [this] { render(); };
    hook.sceneUnloadingFn = [this] { particles_->clear(); }; // sparks do not outlive their scene
    lastFrame_ = lastPresent_ = std::chrono::steady_clock::now();
    return true;
}

void WindowFrontEnd::close() {
    if (!window_.isOpen()) return;
    if (auto* hook = engine_.findService<WindowFrameHook>()) {
        hook->beginFrameFn = nullptr;
        hook->renderFn = nullptr;
        hook->sceneUnloadingFn = nullptr;
    }
    if (platform_ != nullptr) {
        engine_.service<Platform>().setBackend(nullptr);
        platform_ = nullptr;
    }
    if (auto* audio = engine_.findService<AudioService>()) audio->setDevice(nullptr);
    input_.setMouseCaptured(false);
    textures_.reset();
    ui_.reset();
    scene_.reset();
    if (font_) font_->releaseTexture(window_.gl());
    font_.reset();
    window_.close();
}

int64_t WindowFrontEnd::frameNs() {
    auto now = std::chrono::steady_clock::now();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - lastFrame_).count();
    lastFrame_ = now;
    return std::max<int64_t>(1, ns);
}

void WindowFrontEnd::waitWhilePaused() {
    SDL_WaitEventTimeout(nullptr, 100);
    lastFrame_ = std::chrono::steady_clock::now(); // the pause is not game time
}

glm::vec2 WindowFrontEnd::toPixels(glm::vec2 points) const {
    const float sx = window_.pointWidth() > 0 ? static_cast<float>(window_.pixelWidth()) / static_cast<float>(window_.pointWidth()) : 1.0f;
    const float sy = window_.pointHeight() > 0 ? static_cast<float>(window_.pixelHeight()) / static_cast<float>(window_.pointHeight()) : 1.0f;
    return {points.x * sx, points.y * sy};
}

bool WindowFrontEnd::pumpEvents() {
    input_.beginFrame();
    bool open = true;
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
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            if (!handleMouseForUi(event)) input_.handle(event);
            break;
        case SDL_MOUSEWHEEL:
            // Over a scrolling list the wheel scrolls it; elsewhere it is a key as before.
            if (!handleWheelForUi(event)) input_.handle(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleTouch(event);
            break;
        default:
            input_.handle(event);
            break;
        }
    }
    handleFrontEndKeys();
    return open;
}

void WindowFrontEnd::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    default: return;
    }
    setPaused(focusLost_ || minimised_);
}

void WindowFrontEnd::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        input_.setMouseCaptured(false);
        if (auto* ui = engine_.findService<UIService>()) ui->releaseAll();
        engine_.service<InputActions>().releaseAll(InputSource::Keyboard);
        engine_.service<InputActions>().releaseAll(InputSource::Controller);
    }
    Log::info("window: application {}", paused ? "paused" : "resumed");
    engine_.setApplicationPaused(paused);
}

// The UI sees the mouse first: a press on a widget stays the UI's until it is released.
// Returns true when the event went to the UI (and so not to the player).
bool WindowFrontEnd::handleMouseForUi(const SDL_Event& event) {
    if (input_.mouseCaptured()) return false;
    UIService* ui = engine_.findService<UIService>();
    if (event.type == SDL_MOUSEMOTION) {
        if (!uiOwnsMouse_ || ui == nullptr) return false;
        ui->pointerMove(-1, toPixels({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        return false; // the pointer position is still tracked
    }
    if (event.button.button != SDL_BUTTON_LEFT) return false;
    const glm::vec2 at = toPixels({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press on a control or on a panel that catches pointers is the UI's alone.
        if (engine_.service<UIService>().pointerDown(-1, at)) {
            uiOwnsMouse_ = true;
            return true;
        }
        // A click into the world takes the mouse for looking, when there is a player to look.
        if (sceneHasObject("FPS Player")) input_.setMouseCaptured(true);
        return false;
    }
    if (uiOwnsMouse_) {
        uiOwnsMouse_ = false;
        if (ui != nullptr) ui->pointerUp(-1, at);
        return true;
    }
    return false;
}

bool WindowFrontEnd::handleWheelForUi(const SDL_Event& event) {
    if (input_.mouseCaptured() || event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return false;
    UIService* ui = engine_.findService<UIService>();
    if (ui == nullptr) return false;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    const float notches = static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
    return ui->scroll(toPixels({static_cast<float>(x), static_cast<float>(y)}), notches);
}

// Fingers go to the UI (the touch controls are widgets); no mouse is made from them.
void WindowFrontEnd::handleTouch(const SDL_Event& event) {
    UIService& ui = engine_.service<UIService>();
    const auto id = static_cast<std::int64_t>(event.tfinger.fingerId);
    const glm::vec2 at(event.tfinger.x * static_cast<float>(window_.pixelWidth()),
                       event.tfinger.y * static_cast<float>(window_.pixelHeight()));
    if (event.type == SDL_FINGERDOWN) {
        int pointer = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == pointer; })) ++pointer;
        fingers_[id] = pointer;
        ui.pointerDown(pointer, at);
        return;
    }
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        ui.pointerMove(it->second, at);
    } else {
        ui.pointerUp(it->second, at);
        fingers_.erase(it);
    }
}

void WindowFrontEnd::handleFrontEndKeys() {
    if (input_.keyPressed("F11")) engine_.service<Platform>().toggleFullScreen();
    if (input_.keyPressed("F") && sceneHasComponent("LoadSceneButton")) engine_.service<Platform>().toggleFullScreen();
    if (input_.keyPressed("F3")) overlay_ = !overlay_;
    if (input_.backPressed()) input_.setMouseCaptured(false);
}

// At the frame's input step: what the window's keys, mouse and pads hold now.
void WindowFrontEnd::feedInputActions() {
    InputActions& actions = engine_.service<InputActions>();
    for (const auto& [action, keys] : input_.bindings().all()) {
        if (isMovementAction(action)) continue;
        bool keyboard = false, pad = false;
        for (const std::string& key : keys) {
            if (!input_.keyHeld(key) && !input_.keyPressed(key)) continue;
            (key.rfind("Pad ", 0) == 0 ? pad : keyboard) = true;
        }
        actions.setButton(action, InputSource::Keyboard, keyboard);
        actions.setButton(action, InputSource::Controller, pad);
    }
    actions.setMove(InputSource::Keyboard, input_.keyMove());
    actions.setMove(InputSource::Controller, input_.stickMove());
    if (input_.mouseLook() != glm::vec2(0.0f)) actions.addLook(InputSource::Keyboard, input_.mouseLook());
    if (input_.stickLook() != glm::vec2(0.0f)) actions.addLook(InputSource::Controller, input_.stickLook());
    actions.setPointerCaptured(input_.mouseCaptured());
}

bool WindowFrontEnd::sceneHasObject(const char* name) const { return static_cast<bool>(GameObject::Find(name)); }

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
    queue.clear();
    cameras.clear();
    GraphicsRegistry& registry = engine_.service<GraphicsRegistry>();
    const Platform& platform = engine_.service<Platform>();
    const QualityLevel& quality = platform.quality();

    if (const RenderSettings* active = registry.activeSettings()) {
        const RenderSettings& s = *active;
        env.ambientSky = s.ambientSky;
        env.ambientGround = s.ambientGround;
        env.skyTop = s.skyTop;
        env.skyHorizon = s.skyHorizon;
        env.fogColor = s.fogColor;
        env.fogDensity = s.fog ? s.fogDensity : 0.0f;
    }
    env.fogDensity *= quality.fogDetail;
    if (!registry.lights.empty()) {
        const Light& light = *registry.lights.front();
        env.lightDirection = glm::normalize(light.transform().forward());
        env.lightColor = rgb(light.color);
        env.lightIntensity = light.intensity;
    }

    const float aspect = static_cast<float>(std::max(1, window_.pixelWidth())) / static_cast<float>(std::max(1, window_.pixelHeight()));
    std::vector<Camera*> sorted = registry.cameras;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : sorted) {
        CameraView view;
        view.view = camera->viewMatrix();
        view.projection = camera->projectionMatrix(aspect);
        view.position = camera->transform().position();
        view.cullingMask = camera->layerMask();
        view.clearSky = camera->clearSky || cameras.empty();
        view.grading = camera->colorGrading ? ColorGrading::Failed : ColorGrading::None;
        view.leftHanded = true;
        cameras.push_back(view);
    }

    // Poses by model root: the object that carries the animator.
    std::unordered_map<const GameObject*, glm::mat4> poses;
    if (auto* anim = engine_.findService<AnimService>()) {
        for (const Ref<Animator>& ref : anim->animators()) {
            const Animator* animator = ref.get();
            if (animator == nullptr || !animator->isActiveAndEnabled() || !animator->hasStates()) continue;
            poses.emplace(animator->gameObject(), ScenePoser::pose(animator->currentStateName(), animator->normalizedTime()));
        }
    }
    auto posed = [&](const MeshRenderer& mesh) {
        glm::mat4 world = mesh.transform().localToWorldMatrix();
        if (poses.empty()) return world;
        const GameObject* object = mesh.gameObject();
        for (int depth = 0; object != nullptr && depth < 6; ++depth, object = object->parent()) {
            auto it = poses.find(object);
            if (it == poses.end()) continue;
            // rigid root frame (no scale) so the pose is in metres
            const Transform& root = object->transform();
            glm::mat4 frame = glm::translate(glm::mat4(1.0f), root.position()) * glm::mat4_cast(root.rotation());
            return frame * it->second * glm::inverse(frame) * world;
        }
        return world;
    };

    for (const MeshRenderer* mesh : registry.meshes) {
        MeshInstance m;
        if (!parsePrimitiveShape(mesh->shape, m.shape)) m.shape = PrimitiveShape::Box;
        m.model = posed(*mesh);
        m.color = mesh->color;
        m.glow = mesh->GetFloat("glow");
        m.layer = static_cast<std::uint32_t>(mesh->gameObject()->layer());
        queue.meshes.push_back(m);
        if (mesh->shadow && quality.contactShadows) {
            const glm::vec3 at = mesh->transform().position();
            const glm::vec3 size = mesh->transform().lossyScale();
            const float radius = std::max(size.x, size.z) * 1.3f;
            MeshInstance shadow; // a flat disc just above the ground
            shadow.shape = PrimitiveShape::Cylinder;
            shadow.model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(at.x, 0.015f, at.z)), glm::vec3(radius, 0.01f, radius));
            shadow.color = glm::vec4(0.05f, 0.05f, 0.06f, 0.45f);
            shadow.layer = m.layer;
            queue.meshes.push_back(shadow);
        }
    }

    const Camera* main = Camera::main();
    for (const TextMesh* text : registry.texts) {
        TextInstance t;
        t.text = text->text;
        t.color = text->color;
        t.characterSize = text->characterSize;
        t.centred = text->centred;
        t.layer = static_cast<std::uint32_t>(text->gameObject()->layer());
        t.model = text->transform().localToWorldMatrix();
        if (text->faceCamera && main != nullptr) {
            const glm::vec3 at = text->transform().position();
            glm::vec3 toCamera = main->transform().position() - at;
            const float yaw = std::atan2(-toCamera.x, -toCamera.z); // face -Z toward the camera
            t.model = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), at), yaw, glm::vec3(0, 1, 0)),
                                 text->transform().lossyScale());
        }
        queue.texts.push_back(std::move(t));
    }

    for (ParticleBurst* burst : registry.bursts) {
        for (int plays = burst->takePendingPlays(); plays > 0; --plays) {
            BurstSettings b;
            b.position = burst->transform().position();
            b.direction = burst->transform().up();
            b.spread = burst->spread;
            b.color = burst->color;
            b.endColor = burst->endColor;
            b.count = burst->count;
            b.speed = burst->speed;
            b.lifetime = burst->lifetime;
            b.size = burst->size;
            b.endSize = burst->endSize;
            b.gravity = burst->gravity;
            b.additive = burst->additive;
            b.layer = static_cast<std::uint32_t>(burst->gameObject()->layer());
            particles_->emit(b, quality.particleScale);
        }
    }
    particles_->step(static_cast<float>(nsToSeconds(engine_.clock().deltaNs())));
    particles_->appendTo(queue);
}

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
        backdrop.view = glm::lookAt(glm::vec3(0.0f), glm::vec3(0.0f, 0.12f, -1.0f), glm::vec3(0, 1, 0));
        backdrop.projection = glm::perspective(glm::radians(60.0f), static_cast<float>(width) / static_cast<float>(std::max(1, height)), 0.1f, 10.0f);
        Environment dusk = env;
        dusk.skyTop *= 0.35f;
        dusk.skyHorizon *= 0.45f;
        dusk.fogColor *= 0.45f;
        dusk.fogDensity = 0.0f;
        queue_.clear();
        scene_->render(queue_, {backdrop}, dusk, width, height);
    } else {
        scene_->render(queue_, cameras_, env, width, height, engine_.service<Platform>().quality().resolutionScale);
    }
    ui_->begin(width, height);
    drawUi();
    drawGui();
    drawOverlay();
    stats_.uiItems = ui_->itemCount();
    ui_->flush();
    stats_.objects = static_cast<int>(engine_.service<GraphicsRegistry>().meshes.size());
    stats_.drawCalls = gl.drawCalls();
    stats_.instancesDrawn = cameras_.empty() ? 0 : static_cast<int>(scene_->instancesDrawn());
}

unsigned WindowFrontEnd::pictureTexture(uint32_t handle) {
    const Picture* picture = engine_.service<PictureStore>().find(handle);
    if (!picture) return 0;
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
    service->setScreenSize(static_cast<float>(window_.pixelWidth()), static_cast<float>(window_.pixelHeight()));
    service->update();
    for (const UIDrawItem& item : service->drawList()) {
        const UiRect rect{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
        const UiRect clip{item.clip.x, item.clip.y, item.clip.w, item.clip.h};
        ui_->setClip(item.clipped ? &clip : nullptr);
        switch (item.kind) {
        case UIDrawItem::Kind::Image: {
            const auto* image = static_cast<const Image*>(item.graphic);
            unsigned texture = image->sprite.empty() ? 0 : textures_->get(assetsDir_ + "/pictures/" + image->sprite + ".png");
            float fill = image->imageType == ImageType::Filled ? image->fillAmount() : 1.0f;
            UiFill method = image->fillMethod == FillMethod::Vertical ? UiFill::Vertical
                            : image->fillMethod == FillMethod::Radial360 ? UiFill::Radial360
                                                                         : UiFill::Horizontal;
            ui_->image(rect, texture, item.color, fill, method);
            break;
        }
        case UIDrawItem::Kind::RawImage: {
            const auto* raw = static_cast<const RawImage*>(item.graphic);
            unsigned texture = raw->picture != 0 ? pictureTexture(raw->picture)
                               : raw->texture.empty() ? 0
                                                      : textures_->get(assetsDir_ + "/pictures/" + raw->texture + ".png");
            ui_->image(rect, texture, item.color);
            break;
        }
        case UIDrawItem::Kind::Text: {
            const auto* text = static_cast<const Text*>(item.graphic);
            const float size = static_cast<float>(text->fontSize) * item.scale;
            const int column = static_cast<int>(text->alignment) % 3;
            const int row = static_cast<int>(text->alignment) / 3;
            const UiAlign align = column == 0 ? UiAlign::Left : column == 1 ? UiAlign::Centre : UiAlign::Right;
            int lines = 1 + static_cast<int>(std::count(text->text.begin(), text->text.end(), '\n'));
            const float blockHeight = font_->lineHeight(size) * static_cast<float>(lines);
            UiRect at = rect;
            if (row == 1) at.y += (rect.height - blockHeight) * 0.5f;
            if (row == 2) at.y += rect.height - blockHeight;
            ui_->text(at, text->text, size, item.color, align);
            break;
        }
        }
    }
    ui_->setClip(nullptr);
    UIRect focus;
    float focusScale = 1.0f;
    if (service->focusFrame(focus, focusScale)) ui_->focusFrame({focus.x, focus.y, focus.w, focus.h}, 4.0f * focusScale);
}

void WindowFrontEnd::drawGui() {
    for (const GuiCommand& command : engine_.service<GuiService>().commands()) {
        unsigned texture = command.picture.empty() ? 0 : textures_->get(assetsDir_ + "/pictures/" + command.picture + ".png");
        ui_->image({command.rect.x, command.rect.y, command.rect.width, command.rect.height}, texture, command.tint);
    }
}

void WindowFrontEnd::drawOverlay() {
    const float width = static_cast<float>(window_.pixelWidth());
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (platform_ != nullptr) {
        std::string_view notice = platform_->notice(now);
        if (!notice.empty()) {
            const float w = font_->measureWidth(notice, 22.0f) + 40.0f;
            // below the top bar of a HUD, above the middle of the screen
            ui_->quad({(width - w) * 0.5f, 96.0f, w, 44.0f}, {0.06f, 0.07f, 0.08f, 0.85f});
            ui_->text({(width - w) * 0.5f, 106.0f, w, 30.0f}, notice, 22.0f, {0.92f, 0.90f, 0.84f, 1.0f}, UiAlign::Centre);
        }
    }
    if (!overlay_) return;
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
    stats_.frameMs = std::chrono::duration<double, std::milli>(now - lastPresent_).count();
    lastPresent_ = now;
}

bool WindowFrontEnd::screenshot(const std::string& path) {
    if (!window_.isOpen()) {
        Log::error("render: no window to take the screenshot {} from", path);
        return false;
    }
    render();
    return Screenshot::save(window_.gl(), path, window_.pixelWidth(), window_.pixelHeight());
}

} // namespace gw
