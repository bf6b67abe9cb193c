#include "enemies/RegisterAttackerTypes.h"

#include "enemies/attackers/AttackonCamera.h"
#include "engine/core/ClassDB.h"

namespace gw {

void registerAttackerTypes(ClassDB& classes) {
    classes.add<AttackonCamera>();
}

} // namespace gw
