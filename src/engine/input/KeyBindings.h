#pragma once
// KeyBindings: which keys, mouse buttons and controller buttons hold each input action.
// Actions are the input service's button names ("fire", "aim", "reload", "jump", "crouch",
// "grenade", "use", "switch", plus "sprint", "leanleft", "leanright", "back"), the HUD button
// actions "armor", "health", "ammo", "pause" (see KeyButton.h), the four movement keys
// "forward", "backward", "left", "right", and the UI's focus keys "ui_up", "ui_down",
// "ui_left", "ui_right", "ui_submit". One key may hold several actions.
// Key names are SDL's ("W", "Left Shift", "Space", "Escape", "AC Back" for Android's back
// key); mouse buttons "Mouse1" (left), "Mouse2" (right), "Mouse3" (middle), "WheelUp",
// "WheelDown"; controller buttons "Pad A", "Pad B", "Pad X", "Pad Y", "Pad LeftShoulder",
// "Pad RightShoulder", "Pad LeftTrigger", "Pad RightTrigger", "Pad LeftStick",
// "Pad RightStick", "Pad Back", "Pad Start", "Pad Up", "Pad Down", "Pad Left", "Pad Right".

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class KeyBindings {
public:
    KeyBindings(); // the defaults

    const std::vector<std::string>& keysFor(std::string_view action) const;
    void bind(const std::string& action, std::vector<std::string> keys);
    const std::map<std::string, std::vector<std::string>, std::less<>>& all() const { return keys_; }
    bool isAction(std::string_view name) const { return keys_.find(name) != keys_.end(); }

    // Reads {"fire": ["Mouse1"], "jump": "Space", ...}: an action to a key name or a list of
    // them. Unknown actions and values that are not names are logged with `where` and
    // skipped; every action not named keeps its defaults.
    void load(const nlohmann::json& object, std::string_view where);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> keys_;
};

} // namespace gw
