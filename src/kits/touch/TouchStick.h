#pragma once
// TouchStick: the movement stick. A finger pressed on it moves the player by how far it is
// dragged from the stick's centre: `radius` canvas units is full speed (longer drags stay at
// full speed), less than `deadZone` (a fraction of the radius) is standing still. Up on the
// screen is forward. `knob`, when set, follows the finger within the radius. Letting go
// stops the player.

#include "engine/ui/Selectable.h"

#include <glm/vec2.hpp>

namespace gw {

class RectTransform;

class TouchStick : public Selectable {
    GW_COMPONENT(TouchStick, Selectable)
public:
    static void describe(TypeBuilder<TouchStick>& t);
    // Fingers only: the keyboard focus passes over it.
    TouchStick() { navigable = false; }

    float radius = 80.0f; // canvas units
    float deadZone = 0.1f;
    Ref<RectTransform> knob;

    glm::vec2 value() const { return value_; }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

protected:
    void OnDisable() override;

private:
    void follow(const PointerEvent& e);
    void set(glm::vec2 v);
    glm::vec2 value_{0.0f, 0.0f};
};

} // namespace gw
