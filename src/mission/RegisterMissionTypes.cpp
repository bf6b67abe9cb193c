/*
 * Adds the mission component types to the class list passed in, one call per type. A new mission
 * component needs both its header and an add call here. Zoom has neither, because it is a plain
 * struct that describes its fields through a FieldsBuilder and does not derive from Component.
 */
#include "mission/RegisterMissionTypes.h"

#include "engine/core/ClassDB.h"
#include "mission/ExtraItemADs.h"
#include "mission/GP_animation.h"
#include "mission/GP_manager.h"
#include "mission/HitFeedback.h"
#include "mission/LevelMissionInfo.h"
#include "mission/LevelZombieInfo.h"
#include "mission/PlayerAngle.h"
#include "mission/SetFPSAngle.h"
#include "mission/Snipercontroller.h"
#include "mission/StartLevel_info.h"
#include "mission/MissionSettings.h"
#include "mission/TimeManager.h"
#include "mission/objectives/ComputerDestroy.h"
#include "mission/objectives/Hostage.h"
#include "mission/objectives/LevelTargetAreas.h"
#include "mission/objectives/Target.h"
#include "mission/objectives/TimeBomb.h"
#include "mission/intro/FlythroughCameraController.h"
#include "mission/intro/Skip.h"
#include "mission/intro/Typewriter.h"

namespace gw {

// Each call names its type as a template argument, so the component headers are included in full
// above instead of being forward declared. The list belongs to the caller and no reference to it
// is kept.
void registerMissionTypes(ClassDB& classes)
{
    classes.add<GP_manager>();
    classes.add<HitFeedback>();
    classes.add<ExtraItemADs>();
    classes.add<GP_animation>();
    classes.add<Snipercontroller>();
    classes.add<TimeManager>();
    classes.add<MissionSettings>();
    classes.add<PlayerAngle>();
    classes.add<SetFPSAngle>();
    classes.add<LevelMissionInfo>();
    classes.add<LevelZombieInfo>();
    classes.add<StartLevel_info>();
    classes.add<Target>();
    classes.add<LevelTargetAreas>();
    classes.add<Hostage>();
    classes.add<TimeBomb>();
    classes.add<ComputerDestroy>();
    classes.add<Typewriter>();
    classes.add<FlythroughCameraController>();
    classes.add<Skip>();
}

} // namespace gw
