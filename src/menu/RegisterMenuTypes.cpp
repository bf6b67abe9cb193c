/*
 * Makes the menu's components known to the given class database; a new menu component needs its
 * own line in registerMenuTypes.
 */
#include "menu/RegisterMenuTypes.h"

#include "engine/core/ClassDB.h"
#include "menu/LevelSelection.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "menu/ShopStageTurn.h"
#include "menu/ShopTutorial.h"

namespace gw {

void registerMenuTypes(ClassDB& classes)
{
    classes.add<MM_manager>();
    classes.add<LevelSelection>();
    classes.add<MM_Animation>();
    classes.add<ShopStageTurn>();
    classes.add<ShopTutorial>();
}

} // namespace gw
