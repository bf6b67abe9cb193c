#pragma once
// PointerEvent: one pointer (the mouse, id -1, or a finger, id >= 0) as a control sees it.
// Positions are screen pixels from the top-left; `scale` is the screen pixels per canvas
// unit of the control's canvas, to turn pixel distances into layout ones.

#include <glm/vec2.hpp>

namespace gw {

struct PointerEvent {
    int pointerId = -1;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 pressPosition{0.0f, 0.0f};
    glm::vec2 delta{0.0f, 0.0f}; // since the previous event of this pointer
    float scale = 1.0f;
};

} // namespace gw
