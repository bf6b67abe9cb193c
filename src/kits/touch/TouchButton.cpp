/*
 * Turns finger presses into one held input action. Pointer events and disabling all go through
 * hold, which passes on changes only.
 */
#include "kits/touch/TouchButton.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputActions.h"

namespace gw {

GW_REGISTER_COMPONENT(TouchButton)

void TouchButton::describe(TypeBuilder<TouchButton>& t) { t.field("action", &TouchButton::action); }

void TouchButton::onPointerDown(const PointerEvent&) { hold(true); }

void TouchButton::onPointerUp(const PointerEvent&) {
    if (!isPressed()) hold(false); // the last finger on it left
}

void TouchButton::OnDisable() {
    Selectable::OnDisable();
    // No pointer-up is needed for the release: disabling lets go of the action itself.
    hold(false);
}

void TouchButton::hold(bool down) {
    // With several fingers down, the action is still set just once.
    if (down == holding_ || action.empty()) return;
    holding_ = down;
    if (Engine* engine = Engine::currentOrNull()) engine->service<InputActions>().setButton(action, InputSource::Touch, down);
}

} // namespace gw
