#include "app/RegisterTypes.h"

#include "engine/core/ClassDB.h"

namespace gw {

void registerGameTypes(ClassDB& classes) {
    (void)classes;
}

} // namespace gw
