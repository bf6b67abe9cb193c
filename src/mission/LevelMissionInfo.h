#pragma once
// LevelMissionInfo: the per-mission values a level template carries (on its root). The level
// builder applies them to the mission manager when it builds the level.

#include "engine/core/Component.h"
#include "mission/GP_MissionInfo.h"

namespace gw {

class LevelMissionInfo : public Component {
    GW_COMPONENT(LevelMissionInfo, Component)
public:
    static void describe(TypeBuilder<LevelMissionInfo>& t);

    GP_MissionInfo GPMissionInfo;
};

} // namespace gw
