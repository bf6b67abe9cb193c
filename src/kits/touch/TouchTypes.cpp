/*
 * Adds the touch kit's four components, the group and its stick, look area and button, to the
 * class database.
 */
#include "kits/touch/TouchTypes.h"

#include "engine/core/ClassDB.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchControls.h"
#include "kits/touch/TouchLookArea.h"
#include "kits/touch/TouchStick.h"

namespace gw {

void registerTouchTypes(ClassDB& classes) {
    classes.add<TouchControls>();
    classes.add<TouchStick>();
    classes.add<TouchLookArea>();
    classes.add<TouchButton>();
}

} // namespace gw
