#pragma once
// InputRouter: where every input event enters the game, from the window or from a script,
// and the one place that decides where it goes:
//
//  - Mouse, left button, while the mouse is free: the UI first (controls and panels that
//    catch pointers; the touch controls never hear the mouse). A press that no UI takes,
//    in a scene with a player ("FPS Player") whose controls are open and no modal window
//    shown, captures the mouse for looking and does nothing else; it does not fire.
//  - Mouse wheel while the mouse is free: the scrolling list under the pointer scrolls
//    (UIService::scroll); with none there, and while captured, a notch is the key
//    "WheelUp" / "WheelDown".
//  - Mouse while captured: motion turns the view (InputActions look, one unit a pixel), the
//    buttons are keys ("Mouse1" fires). The back key, a modal window (ModalWindow), or the
//    player's controls closing let the mouse go; when the window closes and play goes on,
//    the mouse is captured again. A back-key release that opens no window within a few
//    frames stays released until the next click.
//  - Keys and pad buttons: held state per key name; every action bound to the key
//    (KeyBindings) follows it into InputActions (keyboard or controller source). A key
//    pressed and released before any frame saw it is held for that one frame.
//  - Pad sticks: the left moves, the right looks (a fixed rate per frame while tilted).
//  - Fingers: UI pointers 0, 1, ... (the touch controls are widgets). A finger puts the game
//    in touch mode (the touch controls are drawn); the next mouse or key input ends it.
//
// Edges (keyPressed / keyReleased) last from the event to the end of the next frame.

#include "engine/core/EngineService.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyBindings.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gw {

class Engine;

class InputRouter : public EngineService {
public:
    explicit InputRouter(Engine& engine);

    void handle(const InputEvent& event);

    bool keyHeld(std::string_view name) const;
    bool keyPressed(std::string_view name) const;
    bool keyReleased(std::string_view name) const;

    KeyBindings& bindings() { return bindings_; }
    const KeyBindings& bindings() const { return bindings_; }
    // The key shown for an action on buttons: its first keyboard key, else its first key,
    // else empty.
    std::string keyLabel(std::string_view action) const;

    bool mouseCaptured() const { return captured_; }
    glm::vec2 pointer() const { return pointer_; }
    bool touchMode() const { return touchMode_; }
    // Set each frame by the player's controls: false while they hear nothing (intro, windows).
    void setPlayerInputOpen(bool open) { playerOpen_ = open; }

    // Everything held goes up (the window lost focus): keys, sticks, UI pointers, capture
    // (until the next click into the view).
    void releaseAll();

    // The window hides the cursor and turns on relative motion here.
    std::function<void(bool captured)> onCaptureChanged;
    // Sees every event before it is routed (recordings).
    std::function<void(const InputEvent&)> onEvent;

    void beginFrame() override;
    void endFrame() override;
    void sceneUnloading(Scene& scene) override;

private:
    struct KeyState {
        bool held = false, pressed = false, released = false;
        bool unseen = false; // went down since the last frame ended
    };
    void setKey(const std::string& name, bool down);
    void applyKey(const std::string& name);
    void flushLateReleases();
    void handleMouseButton(const InputEvent& e);
    void handleTouch(const InputEvent& e);
    void setCaptured(bool captured);
    bool captureAllowed() const;
    bool hasPlayer() const;

    Engine& engine_;
    KeyBindings bindings_;
    std::unordered_map<std::string, KeyState> keys_;
    std::vector<std::string> lateReleases_; // up before any frame saw them down
    bool lateReady_ = false;                // a frame has seen them: release now
    glm::vec2 pointer_{0.f}, leftStick_{0.f}, rightStick_{0.f};
    std::unordered_map<int64_t, int> fingers_; // finger id -> UI pointer 0, 1, ...
    bool captured_ = false, wantCapture_ = false, playerOpen_ = true, touchMode_ = false;
    bool uiOwnsMouse_ = false;   // a left press went to the UI: its motion and release too
    bool swallowLeftUp_ = false; // the press captured the mouse: its release does nothing
    int backFrames_ = 0;         // frames left for a back-key release to open a window
};

} // namespace gw
