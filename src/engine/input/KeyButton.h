#pragma once
// KeyButton: lets a key click the Button on the same object, for the HUD buttons a player
// with a captured mouse cannot reach (use armor, +health, +ammo, pause). `action` is a key
// binding's action name ("armor", "health", "ammo", "pause"), rebindable like every other;
// the first key bound to it is shown after the button's label, in brackets.
//
// While a modal window is shown only the buttons inside it answer their keys, and not in the
// frame the window opened (so the key that opened a window does not also press a button in it).

#include "engine/core/Component.h"

#include <string>

namespace gw {

class KeyButton : public Component {
    GW_COMPONENT(KeyButton, Component)
public:
    static void describe(TypeBuilder<KeyButton>& t);

    std::string action;
    std::string labelPath = "Label"; // name of the child whose Text shows the key; empty: none

protected:
    void Start() override;
    void Update() override;

private:
    std::string baseLabel_;
};

} // namespace gw
