#include "app/RegisterTypes.h"

#include "engine/core/ClassDB.h"
#include "game_state/RegisterGameStateTypes.h"

namespace gw {

void registerGameTypes(ClassDB& classes) {
    registerGameStateTypes(classes);
}

} // namespace gw
