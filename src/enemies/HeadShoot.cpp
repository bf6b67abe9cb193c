/*
 * Turns a hit on the head into a mission count and then damage. The two lookups are independent:
 * without a manager the zombie is still hurt, without an owner the shot still counts.
 */
#include "enemies/HeadShoot.h"

#include "enemies/AI_For_Zombie.h"
#include "enemies/ZombieMissionLink.h"
#include "enemies/ZombieOwner.h"
#include "engine/core/TypeBuilder.h"
#include "game_state/hooks/DescribeHooks.h"
#include "game_state/hooks/MissionHooks.h"

namespace gw {

GW_REGISTER_COMPONENT(HeadShoot)

void HeadShoot::describe(TypeBuilder<HeadShoot>& t) { describeHeadShotHooks(t); }

void HeadShoot::HeadShotf(float demange) {
    if (Ref<MissionHooks> manager = zombieMissionManager()) manager->SaveTotalHeadShoot("HeadShot");
    if (Ref<AI_For_Zombie> zombie = zombieOwning(*gameObject())) zombie->ApplyDemange(demange);
}

} // namespace gw
