#pragma once
// AllMissionInfo: the mission table. Five parallel lists indexed by mission number - 1, all
// filled in the scene file; one instance on the object "AllMissionInfo" in the mission scene
// and one that the menu's loader and level list reference. It does nothing on its own.
//
// The lists may differ in length (editor data); a reader checks hasEntry() before indexing —
// the next-mission command from the last mission has no entry to copy.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

class AllMissionInfo : public Component {
    GW_COMPONENT(AllMissionInfo, Component)
public:
    static void describe(TypeBuilder<AllMissionInfo>& t);

    std::vector<std::string> MissionName;      // display name (level list)
    std::vector<std::string> MissionTask;      // task sentence
    std::vector<std::string> MissionDate;      // date line of the intro
    std::vector<std::string> MissionLocation;  // location line of the intro
    std::vector<int32_t> TotalKillInMission;   // kills the mission needs

    // True when every list has an entry for mission `missionNo` (counted from 1).
    bool hasEntry(int32_t missionNo) const;
};

} // namespace gw
