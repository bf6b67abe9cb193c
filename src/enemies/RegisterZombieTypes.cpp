/*
 * Fills the caller's ClassDB with seven component types, from the zombie AI to its spawner and the
 * decorative zombie; a new type of this group needs its own add line and include.
 */
#include "enemies/RegisterZombieTypes.h"

#include "enemies/AI_For_Zombie.h"
#include "enemies/EnemyDeath.h"
#include "enemies/EnemyVisible.h"
#include "enemies/HeadShoot.h"
#include "enemies/Sample.h"
#include "enemies/ZombieController.h"
#include "enemies/ZombieInstantiate.h"
#include "engine/core/ClassDB.h"

namespace gw {

void registerZombieTypes(ClassDB& classes) {
    classes.add<AI_For_Zombie>();
    classes.add<Sample>();
    classes.add<HeadShoot>();
    classes.add<EnemyDeath>();
    classes.add<EnemyVisible>();
    classes.add<ZombieInstantiate>();
    classes.add<ZombieController>();
}

} // namespace gw
