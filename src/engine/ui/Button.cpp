#include "engine/ui/Button.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(Button)

void Button::describe(TypeBuilder<Button>& t) {
    t.field("onClick", &Button::onClick).method("Click", &Button::Click);
}

bool Button::Click() {
    if (!acceptsInput()) return false;
    onClick.invoke(Value(), uiPathOf(gameObject()));
    return true;
}

void Button::onPointerClick(const PointerEvent&) { Click(); }

} // namespace gw
