#include "engine/render/SdlInput.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
constexpr float kStickDeadZone = 0.18f;
constexpr float kStickLookPoints = 14.0f; // look points per frame at full right-stick tilt

float stickAxis(Sint16 raw) {
    float v = static_cast<float>(raw) / 32767.0f;
    if (std::abs(v) < kStickDeadZone) return 0.0f;
    return std::clamp((v - std::copysign(kStickDeadZone, v)) / (1.0f - kStickDeadZone), -1.0f, 1.0f);
}

const char* padButtonName(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "Pad A";
    case SDL_CONTROLLER_BUTTON_B: return "Pad B";
    case SDL_CONTROLLER_BUTTON_X: return "Pad X";
    case SDL_CONTROLLER_BUTTON_Y: return "Pad Y";
    case SDL_CONTROLLER_BUTTON_BACK: return "Pad Back";
    case SDL_CONTROLLER_BUTTON_START: return "Pad Start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Pad LeftStick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Pad RightStick";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Pad LeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Pad RightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Pad Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Pad Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Pad Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Pad Right";
    default: return nullptr;
    }
}
} // namespace

SdlInput::SdlInput() = default;

SdlInput::~SdlInput() {
    for (SDL_GameController* pad : controllers_) SDL_GameControllerClose(pad);
}

void SdlInput::beginFrame() {
    for (auto& [name, key] : keys_) {
        key.pressed = false;
        key.released = false;
    }
    for (const std::string& name : releaseNextFrame_) setKey(name, false);
    releaseNextFrame_.clear();
    // Script presses land here so this frame sees their edge.
    for (const Queued& q : queued_) {
        setKey(q.key, q.down);
        if (q.down && q.oneFrame) releaseNextFrame_.push_back(q.key);
    }
    queued_.clear();
    look_ = glm::vec2(0.0f);
}

void SdlInput::setKey(const std::string& name, bool down) {
    KeyState& key = keys_[name];
    if (down && !key.held) key.pressed = true;
    if (!down && key.held) key.released = true;
    key.held = down;
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat != 0) return true;
        const char* name = SDL_GetScancodeName(event.key.keysym.scancode);
        if (name != nullptr && name[0] != '\0') setKey(name, event.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        pointer_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        if (captured_) look_ += glm::vec2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return true;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        pointer_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        const int index = event.button.button == SDL_BUTTON_LEFT ? 1 : event.button.button == SDL_BUTTON_RIGHT ? 2 : 3;
        setKey("Mouse" + std::to_string(index), down);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return true;
        std::string name = event.wheel.y > 0 ? "WheelUp" : "WheelDown";
        setKey(name, true);
        releaseNextFrame_.push_back(name);
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
        openController(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* name = padButtonName(event.cbutton.button)) setKey(name, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        const float v = stickAxis(event.caxis.value);
        switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: leftStick_.x = v; break;
        case SDL_CONTROLLER_AXIS_LEFTY: leftStick_.y = -v; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: rightStick_.x = v; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: rightStick_.y = v; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: setKey("Pad LeftTrigger", v > 0.5f); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: setKey("Pad RightTrigger", v > 0.5f); break;
        default: break;
        }
        return true;
    }
    default:
        return false;
    }
}

void SdlInput::openController(int deviceIndex) {
    if (SDL_IsGameController(deviceIndex) == SDL_FALSE) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        Log::warning("input: cannot open game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    controllers_.push_back(pad);
    Log::info("input: game controller \"{}\" connected", SDL_GameControllerName(pad) != nullptr ? SDL_GameControllerName(pad) : "?");
}

void SdlInput::closeController(std::int32_t instanceId) {
    auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instanceId;
    });
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(*it);
    controllers_.erase(it);
    leftStick_ = rightStick_ = glm::vec2(0.0f);
}

bool SdlInput::keyHeld(std::string_view name) const {
    auto it = keys_.find(std::string(name));
    return it != keys_.end() && it->second.held;
}
bool SdlInput::keyPressed(std::string_view name) const {
    auto it = keys_.find(std::string(name));
    return it != keys_.end() && it->second.pressed;
}
bool SdlInput::keyReleased(std::string_view name) const {
    auto it = keys_.find(std::string(name));
    return it != keys_.end() && it->second.released;
}

bool SdlInput::held(std::string_view action) const {
    const auto& keys = bindings_.keysFor(action);
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return keyHeld(k); });
}
bool SdlInput::pressed(std::string_view action) const {
    const auto& keys = bindings_.keysFor(action);
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return keyPressed(k); });
}
bool SdlInput::released(std::string_view action) const {
    const auto& keys = bindings_.keysFor(action);
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return keyReleased(k); });
}

glm::vec2 SdlInput::keyMove() const {
    glm::vec2 m((held("right") ? 1.0f : 0.0f) - (held("left") ? 1.0f : 0.0f),
                (held("forward") ? 1.0f : 0.0f) - (held("backward") ? 1.0f : 0.0f));
    float length = std::sqrt(m.x * m.x + m.y * m.y);
    return length > 1.0f ? m / length : m;
}

glm::vec2 SdlInput::stickLook() const { return glm::vec2(rightStick_.x, -rightStick_.y) * kStickLookPoints; }

std::string SdlInput::resolve(std::string_view name) const {
    const auto& keys = bindings_.keysFor(name);
    return keys.empty() ? std::string(name) : keys.front();
}

void SdlInput::press(std::string_view name) { queued_.push_back({resolve(name), true, true}); }

void SdlInput::hold(std::string_view name) { queued_.push_back({resolve(name), true, false}); }

void SdlInput::release(std::string_view name) { queued_.push_back({resolve(name), false, false}); }

void SdlInput::setMouseCaptured(bool captured) {
    if (captured == captured_) return;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0 && captured)
        Log::debug("input: mouse capture unavailable: {}", SDL_GetError());
    captured_ = captured;
}

} // namespace gw
