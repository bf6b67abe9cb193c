#pragma once
// LevelTargetAreas: the target areas a level template carries (on its root), their enemies
// being objects of the level. The level builder hands them to the Target beside the mission
// manager when it builds the level; a level without this component leaves the Target as is.

#include "engine/core/Component.h"
#include "mission/objectives/GP_TargetArea.h"

#include <vector>

namespace gw {

class LevelTargetAreas : public Component {
    GW_COMPONENT(LevelTargetAreas, Component)
public:
    static void describe(TypeBuilder<LevelTargetAreas>& t);

    std::vector<GP_TargetArea> GPTargetArea;
};

} // namespace gw
