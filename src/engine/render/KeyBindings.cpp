/*
 * Keeps one list of key names per action in an array indexed by the action's integer value. The
 * constructor fills in the defaults, and load replaces single lists through bind. Lookups run both
 * ways: keysFor indexes straight into the array, while actionsFor scans every list, so no reverse
 * table has to be kept in step.
 */
#include "engine/render/KeyBindings.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace gw {

KeyBindings::KeyBindings() {
    auto set = [&](InputAction a, std::vector<std::string> keys) { keys_[static_cast<int>(a)] = std::move(keys); };
    set(InputAction::MoveForward, {"W", "Up"});
    set(InputAction::MoveBack, {"S", "Down"});
    set(InputAction::MoveLeft, {"A", "Left"});
    set(InputAction::MoveRight, {"D", "Right"});
    set(InputAction::Fire, {"Mouse1", "Pad RightTrigger"});
    set(InputAction::Aim, {"Mouse2", "Pad LeftTrigger"});
    set(InputAction::Reload, {"R", "Pad X"});
    set(InputAction::Jump, {"Space", "Pad A"});
    set(InputAction::Sprint, {"Left Shift", "Pad LeftStick"});
    set(InputAction::Crouch, {"C", "Left Ctrl", "Pad B"});
    set(InputAction::LeanLeft, {"Q"});
    set(InputAction::LeanRight, {"X"});
    set(InputAction::Grenade, {"G", "Pad RightShoulder"});
    set(InputAction::Use, {"E", "Pad Y"});
    set(InputAction::SwitchWeapon, {"Tab", "WheelUp", "WheelDown", "Pad LeftShoulder"});
    set(InputAction::Back, {"Escape", "AC Back", "Pad Back", "Pad Start"});
}

const std::vector<std::string>& KeyBindings::keysFor(InputAction action) const { return keys_[static_cast<int>(action)]; }

// Replaces the whole list rather than adding to it. An empty list leaves the action with no keys.
void KeyBindings::bind(InputAction action, std::vector<std::string> keys) { keys_[static_cast<int>(action)] = std::move(keys); }

// Names are compared exactly, including letter case. Results come in action order, and a name
// listed twice under one action yields that action twice.
std::vector<InputAction> KeyBindings::actionsFor(std::string_view key) const {
    std::vector<InputAction> out;
    for (int i = 0; i < kInputActionCount; ++i)
        for (const std::string& k : keys_[i])
            if (k == key) out.push_back(static_cast<InputAction>(i));
    return out;
}

void KeyBindings::load(const nlohmann::json& object, std::string_view where) {
    if (!object.is_object()) {
        Log::warning("input: {}: key bindings must be an object of action names; defaults kept", where);
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        InputAction action;
        if (!parseInputAction(it.key(), action)) {
            Log::warning("input: {}: unknown action \"{}\" skipped", where, it.key());
            continue;
        }
        // The default list is not merged in: "Jump": "Space" drops "Pad A" from Jump. In an array,
        // entries that are not strings are passed over without a log line.
        std::vector<std::string> keys;
        const nlohmann::json& value = it.value();
        if (value.is_string()) {
            keys.push_back(value.get<std::string>());
        } else if (value.is_array()) {
            for (const nlohmann::json& k : value)
                if (k.is_string()) keys.push_back(k.get<std::string>());
        }
        // An empty array lands here too, so a settings object cannot unbind an action.
        if (keys.empty()) {
            Log::warning("input: {}: \"{}\" needs a key name or a list of them; default kept", where, it.key());
            continue;
        }
        bind(action, std::move(keys));
    }
}

} // namespace gw
