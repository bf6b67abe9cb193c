#pragma once
// InputActions: the player's input as actions, whatever produced it. The keyboard, mouse and
// pads (through InputRouter, from the window or a script's device commands), the on-screen
// touch controls and scripts' action keys all write here; the character
// kit reads only this, so keys and touches do exactly the same things.
//
//  - move: the movement stick, x = strafe right, y = forward, each -1..1. Each source holds its
//    own level until it changes it; the result is the sum of the sources, clamped to -1..1.
//  - look: how far the view is turned this frame, x = right, y = up, in look units (one mouse
//    pixel or one touch pixel of the reference canvas; the kit applies its sensitivity). Sources
//    add to it during a frame; it returns to 0 when the frame ends.
//  - buttons by action name (the names in InputAction below): held while any source holds
//    it; pressed / released are true during the frame the held state began / ended.
//
// Edges and look are cleared in endFrame(), the last step of the frame, so input written
// before a frame (window events, script lines) is seen by every component during that frame.

#include "engine/core/EngineService.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

enum class InputSource : uint8_t { Keyboard = 0, Touch = 1, Controller = 2, Script = 3 };
inline constexpr int kInputSourceCount = 4;

namespace InputAction {
inline constexpr std::string_view Fire = "fire";
inline constexpr std::string_view Aim = "aim";
inline constexpr std::string_view Reload = "reload";
inline constexpr std::string_view Jump = "jump";
inline constexpr std::string_view Crouch = "crouch";
inline constexpr std::string_view Grenade = "grenade";
inline constexpr std::string_view Use = "use";
inline constexpr std::string_view Switch = "switch";
inline constexpr std::string_view Back = "back";
// Moving the UI's keyboard focus and pressing the focused control (see UIService.h).
inline constexpr std::string_view UiUp = "ui_up";
inline constexpr std::string_view UiDown = "ui_down";
inline constexpr std::string_view UiLeft = "ui_left";
inline constexpr std::string_view UiRight = "ui_right";
inline constexpr std::string_view UiSubmit = "ui_submit";
} // namespace InputAction

class InputActions : public EngineService {
public:
    InputActions() = default;
    explicit InputActions(Engine&) {}

    void setMove(InputSource source, glm::vec2 value);
    glm::vec2 move() const;
    // What one source holds of the stick (a pad's left stick: InputSource::Controller).
    glm::vec2 move(InputSource source) const { return move_[static_cast<int>(source)]; }
    void addLook(InputSource source, glm::vec2 delta);
    glm::vec2 look() const { return look_; }

    void setButton(std::string_view action, InputSource source, bool down);
    bool held(std::string_view action) const;
    bool pressed(std::string_view action) const;
    bool released(std::string_view action) const;

    // Drops everything one source holds (its stick level and buttons), e.g. when the touch
    // controls are hidden under a finger. Releases show as edges like any other.
    void releaseAll(InputSource source);

    // True while the window holds the mouse for looking (play); the UI then leaves the
    // arrows and the submit key to the game. The window sets it each frame.
    void setPointerCaptured(bool captured) { pointerCaptured_ = captured; }
    bool pointerCaptured() const { return pointerCaptured_; }

    void endFrame() override;

private:
    struct Button {
        std::string name;
        uint8_t sources = 0; // bit per InputSource holding it
        bool pressed = false;
        bool released = false;
    };
    Button* find(std::string_view action);
    const Button* find(std::string_view action) const;

    glm::vec2 move_[kInputSourceCount]{};
    glm::vec2 look_{0.0f, 0.0f};
    std::vector<Button> buttons_;
    bool pointerCaptured_ = false;
};

} // namespace gw
