#include "enemies/RegisterAttackerTypes.h"

#include "enemies/attackers/AttackonCamera.h"
#include "enemies/attackers/CarMovement.h"
#include "engine/core/ClassDB.h"

namespace gw {

void registerAttackerTypes(ClassDB& classes) {
    classes.add<AttackonCamera>();
    classes.add<CarMovement>();
}

} // namespace gw
