/*
 * Adds the AI component type to the caller's ClassDB.
 */
#include "enemies/RegisterEnemyTypes.h"

#include "enemies/AI.h"
#include "engine/core/ClassDB.h"

namespace gw {

void registerEnemyTypes(ClassDB& classes) {
    classes.add<AI>();
}

} // namespace gw
