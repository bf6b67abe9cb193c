/*
 * Registers a marker component that runs no code of its own.
 */
#include "enemies/MovePoint.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(MovePoint)

void MovePoint::describe(TypeBuilder<MovePoint>&) {}

} // namespace gw
