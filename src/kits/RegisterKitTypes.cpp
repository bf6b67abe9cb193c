#include "kits/RegisterKitTypes.h"

#include "engine/core/ClassDB.h"
#include "kits/minimap/MinimapItem.h"

namespace gw {

void registerKitTypes(ClassDB& classes) {
    classes.add<MinimapItem>();
}

} // namespace gw
