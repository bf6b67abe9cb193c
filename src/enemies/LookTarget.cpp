/*
 * Registers a component that has no published members and no behaviour.
 */
#include "enemies/LookTarget.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(LookTarget)

void LookTarget::describe(TypeBuilder<LookTarget>&) {}

} // namespace gw
