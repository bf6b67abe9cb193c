#pragma once
// InputEvent: one thing a person did with a device, in a form that does not depend on the
// platform: the window turns its events into these, scripts write them by hand, recordings
// store them. InputRouter takes them all the same way.
//
// Positions are window pixels, top-left origin (the UI's screen space). Mouse motion carries
// both the pointer's new position and how far it moved (the look turns by the motion alone).
// Key names are the ones KeyBindings lists ("W", "Space", "Escape"); pad buttons are "Pad A",
// "Pad Start", ... and pad axes carry a value already past the dead zone.

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace gw {

enum class InputEventKind : uint8_t { MouseMotion, MouseButton, MouseWheel, Key, PadButton, PadAxis, Touch };
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
enum class TouchPhase : uint8_t { Down, Move, Up };

struct InputEvent {
    InputEventKind kind = InputEventKind::Key;
    bool down = false;        // MouseButton, Key, PadButton
    glm::vec2 position{0.f};  // MouseMotion, MouseButton, Touch: window pixels
    glm::vec2 delta{0.f};     // MouseMotion: pixels moved (x right, y down); MouseWheel: y > 0 up
    int button = 1;           // MouseButton: 1 left, 2 right, 3 middle
    std::string name;         // Key, PadButton
    PadAxis axis = PadAxis::LeftX;
    float value = 0.f;        // PadAxis: sticks -1..1 (y down positive, as pads report), triggers 0..1
    int64_t finger = 0;       // Touch: the finger's id, stable from down to up
    TouchPhase phase = TouchPhase::Down;

    static InputEvent mouseMotion(glm::vec2 position, glm::vec2 delta) {
        InputEvent e;
        e.kind = InputEventKind::MouseMotion;
        e.position = position;
        e.delta = delta;
        return e;
    }
    static InputEvent mouseButton(int button, bool down, glm::vec2 position) {
        InputEvent e;
        e.kind = InputEventKind::MouseButton;
        e.button = button;
        e.down = down;
        e.position = position;
        return e;
    }
    static InputEvent mouseWheel(float y) {
        InputEvent e;
        e.kind = InputEventKind::MouseWheel;
        e.delta = {0.f, y};
        return e;
    }
    static InputEvent key(std::string name, bool down) {
        InputEvent e;
        e.kind = InputEventKind::Key;
        e.name = std::move(name);
        e.down = down;
        return e;
    }
    static InputEvent padButton(std::string name, bool down) {
        InputEvent e;
        e.kind = InputEventKind::PadButton;
        e.name = std::move(name);
        e.down = down;
        return e;
    }
    static InputEvent padAxis(PadAxis axis, float value) {
        InputEvent e;
        e.kind = InputEventKind::PadAxis;
        e.axis = axis;
        e.value = value;
        return e;
    }
    static InputEvent touch(TouchPhase phase, int64_t finger, glm::vec2 position) {
        InputEvent e;
        e.kind = InputEventKind::Touch;
        e.phase = phase;
        e.finger = finger;
        e.position = position;
        return e;
    }
};

} // namespace gw
