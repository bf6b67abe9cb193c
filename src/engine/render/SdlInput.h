#pragma once
// SdlInput: turns SDL events into the frame's input: held / pressed / released per key name
// and per action (through KeyBindings), mouse look (relative motion while captured), the
// controller's sticks and the back key (Escape, the Android back key, a pad's Back). Touches
// and UI clicks are the front end's (they go to the UI's pointers, never through here).
// Call beginFrame() before pumping a frame's events: it clears the one-frame edges.

#include "engine/render/KeyBindings.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace gw {

class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void beginFrame();
    // Takes one event. Returns true when it was an input event.
    bool handle(const SDL_Event& event);

    // Key, mouse and pad names as KeyBindings lists them.
    bool keyHeld(std::string_view name) const;
    bool keyPressed(std::string_view name) const;
    bool keyReleased(std::string_view name) const;
    // By action name (KeyBindings).
    bool held(std::string_view action) const;
    bool pressed(std::string_view action) const;
    bool released(std::string_view action) const;
    bool backPressed() const { return pressed("back"); }
    // Keyboard movement in -1..1 (x right, y forward) and the left stick, apart.
    glm::vec2 keyMove() const;
    glm::vec2 stickMove() const { return leftStick_; }

    // Look this frame, x right, y up: mouse points moved while captured; the right stick apart.
    glm::vec2 mouseLook() const { return look_; }
    glm::vec2 stickLook() const;
    glm::vec2 pointer() const { return pointer_; }

    // A script's `key NAME`: down during the next frame, up in the one after it.
    // `hold NAME SECONDS`: hold() now, release() later. NAME is a key or an action name.
    // All three take effect at the next beginFrame().
    void press(std::string_view name);
    void hold(std::string_view name);
    void release(std::string_view name);

    void setMouseCaptured(bool captured);
    bool mouseCaptured() const { return captured_; }
    KeyBindings& bindings() { return bindings_; }
    const KeyBindings& bindings() const { return bindings_; }
    int controllerCount() const { return static_cast<int>(controllers_.size()); }

private:
    struct KeyState {
        bool held = false, pressed = false, released = false;
    };
    void setKey(const std::string& name, bool down);
    std::string resolve(std::string_view name) const; // an action name becomes its first key
    void openController(int deviceIndex);
    void closeController(std::int32_t instanceId);

    KeyBindings bindings_;
    std::unordered_map<std::string, KeyState> keys_;
    std::vector<std::string> releaseNextFrame_;
    struct Queued {
        std::string key;
        bool down, oneFrame;
    };
    std::vector<Queued> queued_;
    glm::vec2 look_{0.0f}, pointer_{0.0f}, leftStick_{0.0f}, rightStick_{0.0f};
    std::vector<_SDL_GameController*> controllers_;
    bool captured_ = false;
};

} // namespace gw
