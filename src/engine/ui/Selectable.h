#pragma once
// Selectable: the base of controls that take pointer input (Button, Toggle, Slider, the
// touch-controls kit's stick and buttons). It receives input only while `interactable`,
// active and enabled, every enclosing canvas group is interactable and its canvas's raycaster
// is on. The UI service sends a pressed control every move and the release of that pointer,
// even outside it; a release over the same control is also a click.

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace gw {

class Selectable : public Component {
    GW_COMPONENT(Selectable, Component)
public:
    static void describe(TypeBuilder<Selectable>& t);

    bool interactable = true;

    bool IsInteractable() const { return interactable; }
    // Active, enabled, interactable, and no canvas group above forbids it.
    bool acceptsInput() const;
    bool isPressed() const { return pressCount_ > 0; }

    virtual void onPointerDown(const PointerEvent& e) { (void)e; }
    virtual void onPointerDrag(const PointerEvent& e) { (void)e; }
    virtual void onPointerUp(const PointerEvent& e) { (void)e; }
    virtual void onPointerClick(const PointerEvent& e) { (void)e; }

    // Called by the UI service around the handlers above.
    void pointerPressed() { ++pressCount_; }
    void pointerReleased() { if (pressCount_ > 0) --pressCount_; }

protected:
    void OnDisable() override { pressCount_ = 0; }

private:
    int pressCount_ = 0;
};

} // namespace gw
