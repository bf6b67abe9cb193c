#include "app/RegisterTypes.h"

#include "engine/core/ClassDB.h"
#include "kits/panels/PanelTypes.h"

namespace gw {

void registerGameTypes(ClassDB& classes) {
    registerPanelTypes(classes);
}

} // namespace gw
