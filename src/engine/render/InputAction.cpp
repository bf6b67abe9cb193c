/*
 * Converts actions to names and back through one table indexed by enum value.
 */
#include "engine/render/InputAction.h"

namespace gw {

namespace {
// Must follow the enum's order: Fire has value 4 and reads kNames[4].
constexpr const char* kNames[kInputActionCount] = {
    "MoveForward", "MoveBack", "MoveLeft", "MoveRight", "Fire", "Aim", "Reload", "Jump",
    "Sprint", "Crouch", "LeanLeft", "LeanRight", "Grenade", "Use", "SwitchWeapon", "Back",
};
}

const char* inputActionName(InputAction action) { return kNames[static_cast<int>(action)]; }

bool parseInputAction(std::string_view name, InputAction& out) {
    for (int i = 0; i < kInputActionCount; ++i) {
        if (name == kNames[i]) {
            out = static_cast<InputAction>(i);
            return true;
        }
    }
    // out keeps its old value here; matching is case-sensitive.
    return false;
}

} // namespace gw
