/*
 * Does to a widget what a player's touch would, on behalf of a caller that names a GameObject, and
 * reports the outcome. The actions that change a control first look for the component, then ask
 * refusal() whether a touch would reach it, and only then call the control's own method, so its
 * listeners run through the usual path. A missing component comes back as an error; a refused
 * touch is no error but a note with done left false.
 */
#include "engine/ui/UIActions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

namespace gw {

namespace {

// Why a touch on `control` would do nothing now; empty when it would reach it.
std::string refusal(const Selectable& control, const char* what) {
    const std::string path = uiPathOf(control.gameObject());
    if (!control.gameObject()->activeInHierarchy()) return fmt::format("{} {} is not active", what, path);
    if (!control.enabled()) return fmt::format("{} {} is disabled", what, path);
    if (!control.interactable) return fmt::format("{} {} is not interactable", what, path);
    if (!control.acceptsInput()) return fmt::format("{} {} is in a canvas group that is not interactable", what, path);
    // Starts at the control's own object and goes up to the root, so one canvas with its raycaster
    // off refuses the touch even when a nearer canvas has its raycaster on.
    for (const GameObject* g = control.gameObject(); g; g = g->parent()) {
        for (const auto& c : g->components()) {
            const auto* canvas = dynamic_cast<const Canvas*>(c.get());
            if (canvas && !canvas->raycasterEnabled())
                return fmt::format("{} {}: the raycaster of canvas {} is off", what, path, uiPathOf(g));
        }
    }
    return {};
}

UIActionResult failure(std::string error) {
    UIActionResult r;
    r.error = std::move(error);
    return r;
}

template <class W>
W* widgetOf(const GameObject& object) {
    return object.GetComponent<W>().get();
}

} // namespace

UIActionResult UIActions::click(GameObject& object) {
    Button* b = widgetOf<Button>(object);
    if (!b) return failure(fmt::format("{} has no Button", uiPathOf(&object)));
    UIActionResult r;
    r.note = refusal(*b, "button");
    // Click() has the last word: done can stay false with an empty note.
    if (r.note.empty()) r.done = b->Click();
    return r;
}

UIActionResult UIActions::toggle(GameObject& object, bool on) {
    Toggle* t = widgetOf<Toggle>(object);
    if (!t) return failure(fmt::format("{} has no Toggle", uiPathOf(&object)));
    UIActionResult r;
    r.note = refusal(*t, "toggle");
    if (!r.note.empty()) return r;
    t->setIsOn(on);
    // Done even if the toggle already had that state, in which case its listeners hear nothing.
    r.done = true;
    return r;
}

UIActionResult UIActions::slide(GameObject& object, float value) {
    Slider* s = widgetOf<Slider>(object);
    if (!s) return failure(fmt::format("{} has no Slider", uiPathOf(&object)));
    UIActionResult r;
    r.note = refusal(*s, "slider");
    if (!r.note.empty()) return r;
    s->setValue(value);
    r.done = true;
    return r;
}

UIActionResult UIActions::text(const GameObject& object, std::string& out) {
    // No refusal check here: reading changes nothing, so the text of an inactive or disabled
    // object can be read too. On failure `out` is left as it was.
    const Text* t = widgetOf<Text>(object);
    if (!t) return failure(fmt::format("{} has no Text", uiPathOf(&object)));
    out = t->text;
    UIActionResult r;
    r.done = true;
    return r;
}

} // namespace gw
