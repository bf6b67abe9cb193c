#pragma once
// UIActions: what the script driver does to widgets, the way a player would.
//
// Each returns a result: `error` set (the script stops with it) when the object has no such
// widget; otherwise `done` says whether it took effect, and `note` says why not when a
// player's touch would have done nothing (the object or a parent inactive, the control not
// interactable, a canvas group or the canvas's raycaster refusing input).

#include <string>

namespace gw {

class GameObject;

struct UIActionResult {
    std::string error;
    bool done = false;
    std::string note;
    bool ok() const { return error.empty(); }
};

class UIActions {
public:
    // The Button's click bindings and listeners fire as on a real click.
    static UIActionResult click(GameObject& object);
    // The Toggle set on or off (its listeners hear it when the state changes).
    static UIActionResult toggle(GameObject& object, bool on);
    // The Slider set to `value` (clamped and rounded by its rules; listeners on change).
    static UIActionResult slide(GameObject& object, float value);
    // The text of the object's Text, for `expect PATH.text == "..."`.
    static UIActionResult text(const GameObject& object, std::string& out);
};

} // namespace gw
