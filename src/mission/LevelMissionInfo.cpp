/*
 * Makes a level's mission values a component, with its record described under one name.
 */
#include "mission/LevelMissionInfo.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(LevelMissionInfo)

void LevelMissionInfo::describe(TypeBuilder<LevelMissionInfo>& t)
{
    t.field("GPMissionInfo", &LevelMissionInfo::GPMissionInfo);
}

} // namespace gw
