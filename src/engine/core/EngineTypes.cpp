#include "engine/core/EngineTypes.h"

#include "engine/core/ClassDB.h"
#include "engine/ui/UITypes.h"

namespace gw {

void registerEngineTypes(ClassDB& classes) {
    // Engine component types are added here as the engine gains them.
    registerUITypes(classes);
}

} // namespace gw
