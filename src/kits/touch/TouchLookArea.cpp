/*
 * Turns finger drags into look input, independent of the canvas scale.
 */
#include "kits/touch/TouchLookArea.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputActions.h"

namespace gw {

GW_REGISTER_COMPONENT(TouchLookArea)

void TouchLookArea::describe(TypeBuilder<TouchLookArea>& t) { t.field("sensitivity", &TouchLookArea::sensitivity); }

void TouchLookArea::onPointerDrag(const PointerEvent& e) {
    if (!(e.scale > 0.0f)) return;
    // A 30 pixel drag at scale 1.5 and sensitivity 2 gives 40; y flips because screen y runs down.
    const glm::vec2 d = e.delta / e.scale * sensitivity;
    Engine::current().service<InputActions>().addLook(InputSource::Touch, {d.x, -d.y});
}

} // namespace gw
