#pragma once
// InputAction: what the player can do with keys, mouse buttons and controller buttons.
// Each action has default bindings (KeyBindings) that the settings file may replace.

#include <cstdint>
#include <string_view>

namespace gw {

enum class InputAction : std::uint8_t {
    MoveForward, MoveBack, MoveLeft, MoveRight,
    Fire, Aim, Reload, Jump, Sprint, Crouch, LeanLeft, LeanRight,
    Grenade, Use, SwitchWeapon, Back,
};
inline constexpr int kInputActionCount = 16;

const char* inputActionName(InputAction action);
// Exact names as above ("Fire", "MoveForward", ...). False for anything else.
bool parseInputAction(std::string_view name, InputAction& out);

} // namespace gw
