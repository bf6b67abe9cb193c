/*
 * Translates SDL events into router events and lets code inject the same events by name, so real
 * and scripted input take one path. Key and capture state live in the router; the only state kept
 * here is the list of open controllers, filled and emptied by SDL's device events. Named input is
 * first resolved from action to key, then sent as a pad, mouse or keyboard event depending on how
 * the name begins.
 */
#include "engine/render/SdlInput.h"

#include "engine/core/Log.h"
#include "engine/input/InputRouter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
constexpr float kStickDeadZone = 0.18f;

// Rescales what lies beyond the dead zone so that output starts near 0 instead of jumping to 0.18:
// raw 16384 is about 0.5 and becomes (0.5 - 0.18) / 0.82, about 0.39. The clamp is needed because
// raw -32768 divides to slightly below -1.
float stickAxis(Sint16 raw) {
    float v = static_cast<float>(raw) / 32767.0f;
    if (std::abs(v) < kStickDeadZone) return 0.0f;
    return std::clamp((v - std::copysign(kStickDeadZone, v)) / (1.0f - kStickDeadZone), -1.0f, 1.0f);
}

// These strings must match the names used in the key bindings, and the "Pad " prefix is what key()
// tests for. Buttons without a name give null and are dropped by handle().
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

// SDL numbers the middle button 2 and the right one 3; here right is 2, and whatever is neither
// left nor right becomes 3.
int mouseButtonIndex(Uint8 button) {
    return button == SDL_BUTTON_LEFT ? 1 : button == SDL_BUTTON_RIGHT ? 2 : 3;
}
} // namespace

SdlInput::SdlInput(InputRouter& router) : router_(router) {}

SdlInput::~SdlInput() {
    // Pads unplugged earlier were already closed and erased by closeController(), so none is
    // closed twice.
    for (SDL_GameController* pad : controllers_) SDL_GameControllerClose(pad);
}

bool SdlInput::handle(const SDL_Event& event, float sx, float sy, int pixelWidth, int pixelHeight) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is swallowed, so a held key reaches the router as a single press, yet it
        // still counts as an input event.
        if (event.key.repeat != 0) return true;
        const char* name = SDL_GetScancodeName(event.key.keysym.scancode);
        // SDL gives an empty name for scancodes it doesn't know; those are not forwarded.
        if (name != nullptr && name[0] != '\0') router_.handle(InputEvent::key(name, event.type == SDL_KEYDOWN));
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        // Only the position is scaled to pixels; the relative motion is passed on as SDL reports
        // it.
        router_.handle(InputEvent::mouseMotion({static_cast<float>(event.motion.x) * sx, static_cast<float>(event.motion.y) * sy},
                                               {static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)}));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) return true;
        router_.handle(InputEvent::mouseButton(mouseButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                                               {static_cast<float>(event.button.x) * sx, static_cast<float>(event.button.y) * sy}));
        return true;
    case SDL_MOUSEWHEEL:
        // A purely horizontal scroll has y = 0 and is ignored.
        if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return true;
        router_.handle(InputEvent::mouseWheel(static_cast<float>(event.wheel.y)));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Down
                                 : event.type == SDL_FINGERUP ? TouchPhase::Up
                                                              : TouchPhase::Move;
        // Finger coordinates are fractions of the window: x = 0.5 at a width of 1280 becomes pixel
        // 640.
        router_.handle(InputEvent::touch(phase, static_cast<int64_t>(event.tfinger.fingerId),
                                         {event.tfinger.x * static_cast<float>(pixelWidth), event.tfinger.y * static_cast<float>(pixelHeight)}));
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // In an added event "which" is a device index, but in a removed event it is an instance
        // id. The two are not interchangeable, hence the different parameters of the two methods.
        openController(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* name = padButtonName(event.cbutton.button))
            router_.handle(InputEvent::padButton(name, event.type == SDL_CONTROLLERBUTTONDOWN));
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        // Triggers share the stick's dead zone, so roughly the first 18 percent of their travel
        // reads as 0.
        const float v = stickAxis(event.caxis.value);
        switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: router_.handle(InputEvent::padAxis(PadAxis::LeftX, v)); break;
        case SDL_CONTROLLER_AXIS_LEFTY: router_.handle(InputEvent::padAxis(PadAxis::LeftY, v)); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: router_.handle(InputEvent::padAxis(PadAxis::RightX, v)); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: router_.handle(InputEvent::padAxis(PadAxis::RightY, v)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: router_.handle(InputEvent::padAxis(PadAxis::LeftTrigger, v)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: router_.handle(InputEvent::padAxis(PadAxis::RightTrigger, v)); break;
        default: break;
        }
        return true;
    }
    default:
        return false;
    }
}

void SdlInput::openController(int deviceIndex) {
    // Joysticks for which SDL has no controller mapping are skipped.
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
    // A removed device that was never opened here, such as a plain joystick, ends up at this
    // return.
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(*it);
    controllers_.erase(it);
    // Centres the sticks, so that one held over while unplugging can't leave its last value in the
    // router.
    for (PadAxis axis : {PadAxis::LeftX, PadAxis::LeftY, PadAxis::RightX, PadAxis::RightY})
        router_.handle(InputEvent::padAxis(axis, 0.f));
}

bool SdlInput::keyHeld(std::string_view name) const { return router_.keyHeld(name); }
bool SdlInput::keyPressed(std::string_view name) const { return router_.keyPressed(name); }

// Checks every key bound to "back", whereas resolve() takes only the first.
bool SdlInput::backPressed() const {
    const auto& keys = router_.bindings().keysFor("back");
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return router_.keyPressed(k); });
}

// A name without bound keys passes through unchanged and is then treated as a key name.
std::string SdlInput::resolve(std::string_view name) const {
    const auto& keys = router_.bindings().keysFor(name);
    return keys.empty() ? std::string(name) : keys.front();
}

void SdlInput::key(const std::string& name, bool down) {
    // Only "Mouse" plus one character counts as a button, so "Mouse2" sends button 2 while longer
    // names go on as keys. The click lands at the router's current pointer, as a name carries no
    // position.
    if (name.rfind("Pad ", 0) == 0) router_.handle(InputEvent::padButton(name, down));
    else if (name.rfind("Mouse", 0) == 0 && name.size() == 6) router_.handle(InputEvent::mouseButton(name[5] - '0', down, router_.pointer()));
    else router_.handle(InputEvent::key(name, down));
}

void SdlInput::press(std::string_view name) {
    const std::string k = resolve(name);
    key(k, true);
    key(k, false); // held through the next frame, released after it
}

void SdlInput::hold(std::string_view name) { key(resolve(name), true); }

// The name is resolved afresh, so the action's first key must still be the one that hold()
// pressed.
void SdlInput::release(std::string_view name) { key(resolve(name), false); }

void SdlInput::applyCapture(bool captured) {
    // Without SDL's video subsystem there is no mouse to capture, so the call does nothing.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // A failure is logged only when capturing, and the cursor is hidden even if relative mode is
    // unavailable.
    if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0 && captured)
        Log::debug("input: mouse capture unavailable: {}", SDL_GetError());
    SDL_ShowCursor(captured ? SDL_DISABLE : SDL_ENABLE);
}

bool SdlInput::mouseCaptured() const { return router_.mouseCaptured(); }

KeyBindings& SdlInput::bindings() { return router_.bindings(); }

} // namespace gw
