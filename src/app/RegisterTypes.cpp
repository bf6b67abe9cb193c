#include "app/RegisterTypes.h"

#include "enemies/RegisterEnemyTypes.h"
#include "enemies/RegisterZombieTypes.h"
#include "engine/core/ClassDB.h"
#include "game_state/RegisterGameStateTypes.h"
#include "kits/RegisterKitTypes.h"

namespace gw {

void registerGameTypes(ClassDB& classes) {
    registerGameStateTypes(classes);
    registerKitTypes(classes);
    registerZombieTypes(classes);
    registerEnemyTypes(classes);
}

} // namespace gw
