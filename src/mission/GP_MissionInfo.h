#pragma once
// GP_MissionInfo: a mission's extra-task settings (set on the level template and applied
// to the mission manager when the level is built).

#include "engine/core/TypeBuilder.h"

#include <cstdint>

namespace gw {

struct GP_MissionInfo {
    int32_t TotalExtraItemTime = 0;  // time limit, minutes; 0 when there is none
    bool IsExtraItemPick = false;    // the mission has a time limit and extra tasks
    int32_t TotalExtraItemPick = 0;  // extra tasks the mission needs

    static void describeFields(FieldsBuilder<GP_MissionInfo>& b);
};

} // namespace gw
