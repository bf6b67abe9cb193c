#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UIService.h"

namespace gw {

GW_REGISTER_COMPONENT(Button)

void Button::describe(TypeBuilder<Button>& t) {
    t.field("onClick", &Button::onClick).method("Click", &Button::Click);
}

bool Button::Click() {
    if (!acceptsInput()) return false;
    // the click is heard before its bindings run: one may load another scene
    Engine::current().service<UIService>().buttonClicked();
    onClick.invoke(Value(), uiPathOf(gameObject()));
    return true;
}

void Button::onPointerClick(const PointerEvent&) { Click(); }

} // namespace gw
