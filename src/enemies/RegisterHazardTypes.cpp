/*
 * Adds the hazard component types to the ClassDB passed in, one add call per class, together with
 * the bobbing marker and the two editing markers.
 */
#include "enemies/RegisterHazardTypes.h"

#include "enemies/LookTarget.h"
#include "enemies/MineLight.h"
#include "enemies/MovePoint.h"
#include "enemies/MovePointout.h"
#include "enemies/explosivesgenerator.h"
#include "enemies/snowman.h"
#include "engine/core/ClassDB.h"

namespace gw {

void registerHazardTypes(ClassDB& classes) {
    classes.add<explosivesgenerator>();
    classes.add<MineLight>();
    classes.add<snowman>();
    classes.add<MovePointout>();
    classes.add<LookTarget>();
    classes.add<MovePoint>();
}

} // namespace gw
