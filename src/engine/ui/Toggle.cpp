/*
 * Flips a boolean on a click, the submit key or a call, and mirrors it in an optional graphic that
 * is updated before listeners hear of the change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace gw {

GW_REGISTER_COMPONENT(Toggle)

void Toggle::describe(TypeBuilder<Toggle>& t) {
    t.field("isOn", &Toggle::isOn_)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged)
        .method("SetIsOn", &Toggle::setIsOn);
}

// Matches the graphic to the starting state without telling listeners.
void Toggle::Awake() { showGraphic(); }

void Toggle::setIsOn(bool on) {
    // Stopping here also ends the loop when a listener sets the same value again.
    if (on == isOn_) return;
    isOn_ = on;
    showGraphic();
    onValueChanged.invoke(Value(on), uiPathOf(gameObject()));
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

int Toggle::addListener(std::function<void(bool)> listener) {
    return onValueChanged.addListener([fn = std::move(listener)](const Value& v) {
        if (v.kind() == ValueKind::Bool) fn(v.asBool());
    });
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (acceptsInput()) setIsOn(!isOn_);
}

void Toggle::onSubmit() {
    if (acceptsInput()) setIsOn(!isOn_);
}

void Toggle::showGraphic() const {
    // Switches the graphic component alone, not its object's active state.
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

} // namespace gw
