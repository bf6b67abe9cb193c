/*
 * Adds each scripted attacker component type to the ClassDB passed in, with one add call per
 * class. The list is borrowed for the call and not kept.
 */
#include "enemies/RegisterAttackerTypes.h"

#include "enemies/attackers/AttackonCamera.h"
#include "enemies/attackers/CarMovement.h"
#include "enemies/attackers/DogEating.h"
#include "enemies/attackers/EvilLaughing3level.h"
#include "enemies/attackers/Suicide.h"
#include "engine/core/ClassDB.h"

namespace gw {

void registerAttackerTypes(ClassDB& classes) {
    classes.add<AttackonCamera>();
    classes.add<CarMovement>();
    classes.add<DogEating>();
    classes.add<EvilLaughing3level>();
    classes.add<Suicide>();
}

} // namespace gw
