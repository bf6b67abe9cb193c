/*
 * Registers the level's area list under the field name GPTargetArea for the type system.
 */
#include "mission/objectives/LevelTargetAreas.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(LevelTargetAreas)

void LevelTargetAreas::describe(TypeBuilder<LevelTargetAreas>& t)
{
    t.field("GPTargetArea", &LevelTargetAreas::GPTargetArea);
}

} // namespace gw
