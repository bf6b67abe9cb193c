#pragma once
// SdlInput: turns SDL's input events into InputEvents for the InputRouter (which decides
// what they do, the same way for the window and for scripts) and keeps the game
// controllers open. Finger positions become window pixels; the mouse events SDL makes up
// from touches are dropped (the fingers come on their own).

#include "engine/input/KeyBindings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace gw {

class InputRouter;

class SdlInput {
public:
    explicit SdlInput(InputRouter& router);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Takes one event; `pixelScale` turns mouse points into window pixels, `pixelSize` the
    // window's size in pixels (fingers come as 0..1). Returns true when it was an input event.
    bool handle(const SDL_Event& event, float pixelScaleX = 1.f, float pixelScaleY = 1.f, int pixelWidth = 1280,
                int pixelHeight = 720);

    // Key, mouse and pad names as KeyBindings lists them (edges until the next frame ends).
    bool keyHeld(std::string_view name) const;
    bool keyPressed(std::string_view name) const;
    bool backPressed() const;

    // From code and tests: a key or action (its first key) down for the next frame only,
    // held, or let go. NAME is a key or an action name.
    void press(std::string_view name);
    void hold(std::string_view name);
    void release(std::string_view name);

    // Turns SDL's relative mouse mode on or off (the router decides when).
    static void applyCapture(bool captured);
    bool mouseCaptured() const;
    KeyBindings& bindings();
    int controllerCount() const { return static_cast<int>(controllers_.size()); }

private:
    std::string resolve(std::string_view name) const; // an action name becomes its first key
    void key(const std::string& name, bool down);
    void openController(int deviceIndex);
    void closeController(std::int32_t instanceId);

    InputRouter& router_;
    std::vector<_SDL_GameController*> controllers_;
};

} // namespace gw
