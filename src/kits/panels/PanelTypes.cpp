/*
 * Adds the panel component to the class database it is given.
 */
#include "kits/panels/PanelTypes.h"

#include "engine/core/ClassDB.h"
#include "kits/panels/PanelAnimation.h"

namespace gw {

void registerPanelTypes(ClassDB& classes) { classes.add<PanelAnimation>(); }

} // namespace gw
