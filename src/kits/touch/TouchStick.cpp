/*
 * Turns a finger's place on the stick into a movement vector of length 0 to 1. Press and drag go
 * through follow, which computes it; release and disabling send zero. All end in set, which keeps
 * the stored value, the input action and the knob in step.
 */
#include "kits/touch/TouchStick.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputActions.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(TouchStick)

void TouchStick::describe(TypeBuilder<TouchStick>& t) {
    t.field("radius", &TouchStick::radius).field("deadZone", &TouchStick::deadZone).field("knob", &TouchStick::knob);
}

void TouchStick::onPointerDown(const PointerEvent& e) { follow(e); }

void TouchStick::onPointerDrag(const PointerEvent& e) { follow(e); }

void TouchStick::onPointerUp(const PointerEvent&) {
    // While another finger still presses the stick, the last value stays.
    if (!isPressed()) set({0.0f, 0.0f});
}

void TouchStick::OnDisable() {
    Selectable::OnDisable();
    set({0.0f, 0.0f});
}

void TouchStick::follow(const PointerEvent& e) {
    const RectTransform* rt = GetComponent<RectTransform>().get();
    if (!rt || !(radius > 0.0f) || !(e.scale > 0.0f)) return;
    const UIRect& r = rt->screenRect();
    const glm::vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Screen y runs down; forward is up.
    glm::vec2 v = (e.position - centre) / (radius * e.scale);
    v.y = -v.y;
    const float length = glm::length(v);
    // With radius 80 and scale 2, a finger 120 pixels away gives 0.75, and one 240 away gives 1.5,
    // cut to 1. Values past the dead zone are not rescaled, so movement starts at deadZone rather
    // than 0.
    if (length > 1.0f) v /= length;
    if (length < deadZone) v = {0.0f, 0.0f};
    set(v);
}

void TouchStick::set(glm::vec2 v) {
    value_ = v;
    if (Engine* engine = Engine::currentOrNull()) engine->service<InputActions>().setMove(InputSource::Touch, v);
    if (RectTransform* k = knob.get()) k->anchoredPosition = v * radius;
}

} // namespace gw
