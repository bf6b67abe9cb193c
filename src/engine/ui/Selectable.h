#pragma once
// Selectable: the base of controls that take pointer input (Button, Toggle, Slider, the
// touch-controls kit's stick and buttons). It receives input only while `interactable`,
// active and enabled, every enclosing canvas group is interactable and its canvas's raycaster
// is on. The UI service sends a pressed control every move and the release of that pointer,
// even outside it; a release over the same control is also a click.
//
// Keys and pads reach controls through the UI service's focus (see UIService.h): a
// `navigable` control can hold the focus; the arrows move it to the nearest control in that
// direction unless `navUp` / `navDown` / `navLeft` / `navRight` names the neighbour; the
// submit key calls onSubmit() of the focused control.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace gw {

enum class NavDirection { Up, Down, Left, Right };

class Selectable : public Component {
    GW_COMPONENT(Selectable, Component)
public:
    static void describe(TypeBuilder<Selectable>& t);

    bool interactable = true;
    // False for controls the keyboard focus passes over (on-screen sticks, HUD buttons that
    // have keys of their own).
    bool navigable = true;
    Ref<Selectable> navUp;
    Ref<Selectable> navDown;
    Ref<Selectable> navLeft;
    Ref<Selectable> navRight;

    bool IsInteractable() const { return interactable; }
    // Active, enabled, interactable, and no canvas group above forbids it.
    bool acceptsInput() const;
    bool isPressed() const { return pressCount_ > 0; }

    virtual void onPointerDown(const PointerEvent& e) { (void)e; }
    virtual void onPointerDrag(const PointerEvent& e) { (void)e; }
    virtual void onPointerUp(const PointerEvent& e) { (void)e; }
    virtual void onPointerClick(const PointerEvent& e) { (void)e; }

    // The submit key (Enter, a pad's A) while focused.
    virtual void onSubmit() {}
    // An arrow while focused. True when the control used it itself (a slider's left and
    // right change its value); false lets the focus move on.
    virtual bool onNavigate(NavDirection direction) {
        (void)direction;
        return false;
    }

    // Called by the UI service around the handlers above.
    void pointerPressed() { ++pressCount_; }
    void pointerReleased() { if (pressCount_ > 0) --pressCount_; }

protected:
    void OnDisable() override { pressCount_ = 0; }

private:
    int pressCount_ = 0;
};

} // namespace gw
