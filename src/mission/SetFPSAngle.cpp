/*
 * Registers a component whose description publishes no fields or methods.
 */
#include "mission/SetFPSAngle.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(SetFPSAngle)

void SetFPSAngle::describe(TypeBuilder<SetFPSAngle>&) {}

} // namespace gw
