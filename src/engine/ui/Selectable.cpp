/*
 * Decides whether a control may take input, from its own flags and the canvas groups on its object
 * and ancestors.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace gw {

GW_REGISTER_COMPONENT(Selectable)

void Selectable::describe(TypeBuilder<Selectable>& t) {
    t.field("interactable", &Selectable::interactable)
        .field("navigable", &Selectable::navigable)
        .field("navUp", &Selectable::navUp)
        .field("navDown", &Selectable::navDown)
        .field("navLeft", &Selectable::navLeft)
        .field("navRight", &Selectable::navRight);
}

bool Selectable::acceptsInput() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // The walk begins at the control's own object, so a group beside it counts too. Disabled
    // groups are skipped, and a single locked one refuses input whatever the others say.
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        for (const auto& c : g->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group && group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}

} // namespace gw
