#pragma once
// KeyBindings: which keys, mouse buttons and controller buttons trigger each action.
// Key names are SDL's ("W", "Left Shift", "Space", "Escape"); mouse buttons are "Mouse1"
// (left), "Mouse2" (right), "Mouse3" (middle), "WheelUp", "WheelDown"; controller buttons
// are "Pad A", "Pad B", "Pad X", "Pad Y", "Pad LeftShoulder", "Pad RightShoulder",
// "Pad LeftTrigger", "Pad RightTrigger", "Pad LeftStick", "Pad Back", "Pad Start".

#include "engine/render/InputAction.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class KeyBindings {
public:
    KeyBindings(); // the defaults

    const std::vector<std::string>& keysFor(InputAction action) const;
    void bind(InputAction action, std::vector<std::string> keys);
    // Actions bound to `key` (usually one).
    std::vector<InputAction> actionsFor(std::string_view key) const;

    // Reads {"Fire": ["Mouse1"], "Jump": "Space", ...}: an action name to a key name or a
    // list of them. Unknown actions and values that are not names are logged with `where`
    // and skipped; the defaults stay for every action not named.
    void load(const nlohmann::json& object, std::string_view where);

private:
    std::array<std::vector<std::string>, kInputActionCount> keys_;
};

} // namespace gw
