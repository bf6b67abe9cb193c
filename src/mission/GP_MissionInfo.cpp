/*
 * Ties the extra-task settings to their data names, so a level template can set them.
 */
#include "mission/GP_MissionInfo.h"


namespace gw {

void GP_MissionInfo::describeFields(FieldsBuilder<GP_MissionInfo>& b)
{
    b.field("TotalExtraItemTime", &GP_MissionInfo::TotalExtraItemTime)
        .field("IsExtraItemPick", &GP_MissionInfo::IsExtraItemPick)
        .field("TotalExtraItemPick", &GP_MissionInfo::TotalExtraItemPick);
}

} // namespace gw
