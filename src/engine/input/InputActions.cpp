/*
 * Merges the input of several sources into one move vector, one look delta and a set of named
 * buttons. Move levels and button holds are stored per source and last until changed, while look
 * and the pressed and released edges last until endFrame().
 */
#include "engine/input/InputActions.h"

#include <glm/common.hpp>

namespace gw {

namespace {
// One bit per source: Keyboard 1, Touch 2, Controller 4, Script 8.
uint8_t bitOf(InputSource source) { return static_cast<uint8_t>(1u << static_cast<unsigned>(source)); }
} // namespace

void InputActions::setMove(InputSource source, glm::vec2 value) {
    move_[static_cast<int>(source)] = glm::clamp(value, glm::vec2(-1.0f), glm::vec2(1.0f));
}

glm::vec2 InputActions::move() const {
    glm::vec2 sum{0.0f, 0.0f};
    // Opposite sources cancel: (1, 0) and (-0.5, 0) give (0.5, 0).
    for (const glm::vec2& m : move_) sum += m;
    return glm::clamp(sum, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void InputActions::addLook(InputSource, glm::vec2 delta) { look_ += delta; }

InputActions::Button* InputActions::find(std::string_view action) {
    for (Button& b : buttons_)
        if (b.name == action) return &b;
    return nullptr;
}

const InputActions::Button* InputActions::find(std::string_view action) const {
    for (const Button& b : buttons_)
        if (b.name == action) return &b;
    return nullptr;
}

void InputActions::setButton(std::string_view action, InputSource source, bool down) {
    Button* b = find(action);
    if (!b) {
        // Releasing an action that was never pressed adds no entry.
        if (!down) return;
        b = &buttons_.emplace_back(Button{std::string(action)});
    }
    const bool wasHeld = b->sources != 0;
    if (down) b->sources |= bitOf(source);
    else b->sources &= static_cast<uint8_t>(~bitOf(source));
    const bool isHeld = b->sources != 0;
    // Edges belong to the action, not the source: a second source pressing gives no new edge, and
    // `released` waits for the last one to let go. A press and release within one frame leave both
    // flags set.
    if (!wasHeld && isHeld) b->pressed = true;
    if (wasHeld && !isHeld) b->released = true;
}

bool InputActions::held(std::string_view action) const {
    const Button* b = find(action);
    return b && b->sources != 0;
}

bool InputActions::pressed(std::string_view action) const {
    const Button* b = find(action);
    return b && b->pressed;
}

bool InputActions::released(std::string_view action) const {
    const Button* b = find(action);
    return b && b->released;
}

void InputActions::releaseAll(InputSource source) {
    move_[static_cast<int>(source)] = {0.0f, 0.0f};
    for (Button& b : buttons_) {
        // Buttons this source does not hold are skipped, or idle ones would report a release.
        if (!(b.sources & bitOf(source))) continue;
        b.sources &= static_cast<uint8_t>(~bitOf(source));
        if (b.sources == 0) b.released = true;
    }
}

void InputActions::endFrame() {
    look_ = {0.0f, 0.0f};
    for (Button& b : buttons_) {
        b.pressed = false;
        b.released = false;
    }
}

} // namespace gw
