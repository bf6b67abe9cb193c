#include "kits/RegisterKitTypes.h"

#include "engine/core/ClassDB.h"
#include "kits/minimap/MinimapItem.h"
#include "kits/panels/PanelTypes.h"
#include "kits/touch/TouchTypes.h"

namespace gw {

void registerKitTypes(ClassDB& classes) {
    classes.add<MinimapItem>();
    registerPanelTypes(classes);
    registerTouchTypes(classes);
}

} // namespace gw
