/*
 * Fills a ClassDB with the component types of the game's layers by handing the same database to
 * the registration function of each group in turn.
 */
#include "app/RegisterTypes.h"

#include "enemies/RegisterAttackerTypes.h"
#include "enemies/RegisterEnemyTypes.h"
#include "enemies/RegisterHazardTypes.h"
#include "enemies/RegisterZombieTypes.h"
#include "engine/core/ClassDB.h"
#include "game_state/RegisterGameStateTypes.h"
#include "kits/RegisterKitTypes.h"
#include "loading/RegisterLoadingTypes.h"
#include "menu/RegisterMenuTypes.h"
#include "mission/RegisterMissionTypes.h"
#include "quests/RegisterQuestTypes.h"

namespace gw {

// A new group of types needs its own call here, or lookups by name in `classes` will not find
// them.
void registerGameTypes(ClassDB& classes) {
    registerGameStateTypes(classes);
    registerKitTypes(classes);
    registerMissionTypes(classes);
    registerZombieTypes(classes);
    registerEnemyTypes(classes);
    registerHazardTypes(classes);
    registerAttackerTypes(classes);
    registerLoadingTypes(classes);
    registerMenuTypes(classes);
    registerQuestTypes(classes);
}

} // namespace gw
