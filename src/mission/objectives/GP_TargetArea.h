#pragma once
// GP_TargetArea: one area of a target mission: its enemies (scene objects of the level) and
// the kills counted for it while it is the area being fought.

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

#include <cstdint>
#include <vector>

namespace gw {

class GameObject;

struct GP_TargetArea {
    std::vector<Ref<GameObject>> Enemyies;
    int32_t killEnemy = 0;

    static void describeFields(FieldsBuilder<GP_TargetArea>& b);
};

} // namespace gw
