/*
 * Registers the base graphic component and publishes its colour and pointer switch.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(Graphic)

void Graphic::describe(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace gw
