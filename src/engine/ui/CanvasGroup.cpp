/*
 * Registers the canvas group component and publishes its alpha and its two input switches as named
 * fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::describe(TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

} // namespace gw
