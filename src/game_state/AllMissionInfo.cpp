/*
 * Ties the mission table's five lists to their field names and tells whether a mission number can
 * be looked up in all of them.
 */
#include "game_state/AllMissionInfo.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(AllMissionInfo)

void AllMissionInfo::describe(TypeBuilder<AllMissionInfo>& t)
{
    t.field("MissionName", &AllMissionInfo::MissionName)
        .field("MissionTask", &AllMissionInfo::MissionTask)
        .field("MissionDate", &AllMissionInfo::MissionDate)
        .field("MissionLocation", &AllMissionInfo::MissionLocation)
        .field("TotalKillInMission", &AllMissionInfo::TotalKillInMission);
}

bool AllMissionInfo::hasEntry(int32_t missionNo) const
{
    // Tested before the subtraction, since 0 would become -1 and then a huge unsigned index.
    if (missionNo < 1) return false;
    const auto index = static_cast<std::size_t>(missionNo - 1);
    // The shortest list decides: with lengths 5, 5, 4, 5, 5, mission 5 has index 4 and fails on
    // MissionDate.
    return index < MissionName.size() && index < MissionTask.size() && index < MissionDate.size() &&
           index < MissionLocation.size() && index < TotalKillInMission.size();
}

} // namespace gw
