#include "app/RegisterTypes.h"

#include "enemies/RegisterZombieTypes.h"
#include "engine/core/ClassDB.h"
#include "game_state/RegisterGameStateTypes.h"
#include "kits/RegisterKitTypes.h"
#include "loading/RegisterLoadingTypes.h"

namespace gw {

void registerGameTypes(ClassDB& classes) {
    registerGameStateTypes(classes);
    registerKitTypes(classes);
    registerZombieTypes(classes);
    registerLoadingTypes(classes);
}

} // namespace gw
