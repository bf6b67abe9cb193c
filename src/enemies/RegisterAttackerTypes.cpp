#include "enemies/RegisterAttackerTypes.h"

#include "enemies/attackers/AttackonCamera.h"
#include "enemies/attackers/CarMovement.h"
#include "enemies/attackers/DogEating.h"
#include "engine/core/ClassDB.h"

namespace gw {

void registerAttackerTypes(ClassDB& classes) {
    classes.add<AttackonCamera>();
    classes.add<CarMovement>();
    classes.add<DogEating>();
}

} // namespace gw
