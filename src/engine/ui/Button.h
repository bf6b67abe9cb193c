#pragma once
// Button: calls its onClick bindings and listeners when clicked (pressed and released over
// it) while it accepts input. Click() does the same from code and scripts, with the same
// conditions: an inactive or non-interactable button ignores it. The submit key on a focused
// button clicks it too.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace gw {

class Button : public Selectable {
    GW_COMPONENT(Button, Selectable)
public:
    static void describe(TypeBuilder<Button>& t);

    UIEvent onClick;

    // True when the click was delivered.
    bool Click();
    void onPointerClick(const PointerEvent& e) override;
    void onSubmit() override { Click(); }
};

} // namespace gw
