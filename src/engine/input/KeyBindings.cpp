/*
 * Maps action names to the keys that hold them. The constructor fills the table with defaults,
 * load() replaces single entries from a JSON object through bind(), and keysFor() reads the
 * result. load() accepts only names already in the table, so a new action needs a default here, or
 * an earlier bind(), before JSON can rebind it.
 */
#include "engine/input/KeyBindings.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace gw {

KeyBindings::KeyBindings() {
    keys_ = {
        {"forward", {"W", "Up"}},
        {"backward", {"S", "Down"}},
        {"left", {"A", "Left"}},
        {"right", {"D", "Right"}},
        {"fire", {"Mouse1", "Pad RightTrigger"}},
        {"aim", {"Mouse2", "Pad LeftTrigger"}},
        {"reload", {"R", "Pad X"}},
        {"jump", {"Space", "Pad A"}},
        {"sprint", {"Left Shift", "Pad LeftStick"}},
        {"crouch", {"C", "Left Ctrl", "Pad RightStick"}},
        {"leanleft", {"Q"}},
        {"leanright", {"X"}},
        {"grenade", {"G", "Pad RightShoulder"}},
        {"use", {"E", "Pad Y"}},
        {"switch", {"Tab", "WheelUp", "WheelDown", "Pad LeftShoulder"}},
        {"back", {"Escape", "AC Back", "Pad B", "Pad Back", "Pad Start"}},
        // The arrows are movement keys too: the UI takes them only while the mouse is not
        // captured and something on screen can hold the focus (see UIService.h).
        {"ui_up", {"Up", "Pad Up"}},
        {"ui_down", {"Down", "Pad Down"}},
        {"ui_left", {"Left", "Pad Left"}},
        {"ui_right", {"Right", "Pad Right"}},
        {"ui_submit", {"Return", "Keypad Enter", "Pad A"}},
        // the HUD buttons a player with a captured mouse cannot click
        {"armor", {"1"}},
        {"health", {"2"}},
        {"ammo", {"3"}},
        {"pause", {"P"}},
    };
}

// An unknown action yields one shared empty list, so callers can loop over the result unchecked;
// being static, it can be returned by reference.
const std::vector<std::string>& KeyBindings::keysFor(std::string_view action) const {
    static const std::vector<std::string> none;
    auto it = keys_.find(action);
    return it != keys_.end() ? it->second : none;
}

// Replaces the whole list rather than adding to it, and creates the action if it is new;
// isAction() then accepts it.
void KeyBindings::bind(const std::string& action, std::vector<std::string> keys) { keys_[action] = std::move(keys); }

void KeyBindings::load(const nlohmann::json& object, std::string_view where) {
    if (!object.is_object()) {
        Log::warning("input: {}: key bindings must be an object of action names; defaults kept", where);
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!isAction(it.key())) {
            Log::warning("input: {}: unknown action \"{}\" skipped", where, it.key());
            continue;
        }
        std::vector<std::string> keys;
        const nlohmann::json& value = it.value();
        if (value.is_string()) {
            keys.push_back(value.get<std::string>());
        } else if (value.is_array()) {
            // Entries that are not strings are dropped without a message: ["G", 5] binds only G.
            for (const nlohmann::json& k : value)
                if (k.is_string()) keys.push_back(k.get<std::string>());
        }
        // An empty array ends here too, so load() cannot leave an action without keys.
        if (keys.empty()) {
            Log::warning("input: {}: \"{}\" needs a key name or a list of them; default kept", where, it.key());
            continue;
        }
        // Nothing is merged with the default: {"jump": "J"} drops "Pad A" as well as "Space".
        bind(it.key(), std::move(keys));
    }
}

} // namespace gw
