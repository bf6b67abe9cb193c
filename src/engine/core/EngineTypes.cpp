#include "engine/core/EngineTypes.h"

#include "engine/core/ClassDB.h"

namespace gw {

void registerEngineTypes(ClassDB& classes) {
    (void)classes;
    // Engine component types are added here as the engine gains them.
}

} // namespace gw
