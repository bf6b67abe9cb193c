#include "app/RegisterTypes.h"

#include "engine/core/ClassDB.h"
#include "game_state/RegisterGameStateTypes.h"
#include "kits/panels/PanelTypes.h"
#include "kits/touch/TouchTypes.h"

namespace gw {

void registerGameTypes(ClassDB& classes) {
    registerGameStateTypes(classes);
    registerPanelTypes(classes);
    registerTouchTypes(classes);
}

} // namespace gw
