#include "app/RegisterTypes.h"

#include "engine/core/ClassDB.h"
#include "kits/panels/PanelTypes.h"
#include "kits/touch/TouchTypes.h"

namespace gw {

void registerGameTypes(ClassDB& classes) {
    registerPanelTypes(classes);
    registerTouchTypes(classes);
}

} // namespace gw
