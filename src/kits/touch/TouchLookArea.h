#pragma once
// TouchLookArea: the part of the screen where dragging a finger turns the view. Each drag
// adds its distance in canvas units times `sensitivity` to this frame's look (x right, y up).

#include "engine/ui/Selectable.h"

namespace gw {

class TouchLookArea : public Selectable {
    GW_COMPONENT(TouchLookArea, Selectable)
public:
    static void describe(TypeBuilder<TouchLookArea>& t);
    // Fingers only: the keyboard focus passes over it.
    TouchLookArea() { navigable = false; }

    float sensitivity = 1.0f;

    void onPointerDrag(const PointerEvent& e) override;
};

} // namespace gw
