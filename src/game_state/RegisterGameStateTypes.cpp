/*
 * Adds AllMissionInfo to the ClassDB the caller passes in.
 */
#include "game_state/RegisterGameStateTypes.h"

#include "engine/core/ClassDB.h"
#include "game_state/AllMissionInfo.h"

namespace gw {

void registerGameStateTypes(ClassDB& classes)
{
    classes.add<AllMissionInfo>();
}

} // namespace gw
