#pragma once
// TouchButton: an on-screen button that holds one input action ("fire", "aim", "reload",
// "jump", "crouch", "grenade", "use", "switch"; see InputActions.h) while a finger is on it.

#include "engine/ui/Selectable.h"

#include <string>

namespace gw {

class TouchButton : public Selectable {
    GW_COMPONENT(TouchButton, Selectable)
public:
    static void describe(TypeBuilder<TouchButton>& t);
    // Fingers only: the keyboard focus passes over it.
    TouchButton() { navigable = false; }

    std::string action;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

protected:
    void OnDisable() override;

private:
    void hold(bool down);
    bool holding_ = false;
};

} // namespace gw
