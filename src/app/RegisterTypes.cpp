#include "app/RegisterTypes.h"

#include "enemies/RegisterEnemyTypes.h"
#include "engine/core/ClassDB.h"
#include "game_state/RegisterGameStateTypes.h"
#include "kits/RegisterKitTypes.h"

namespace gw {

void registerGameTypes(ClassDB& classes) {
    registerGameStateTypes(classes);
    registerKitTypes(classes);
    registerEnemyTypes(classes);
}

} // namespace gw
