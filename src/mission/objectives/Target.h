#pragma once
// Target: the mission's enemies come in successive areas (on "GP_Manager", beside the
// mission manager). At start only the enemies of area 0 are active. Every kill counts for the
// area being fought, whichever enemy died; once an area has as many kills as enemies, the next
// area's enemies are woken. After the last area nothing more is woken.
//
// Published: checkClearArea(), called by the mission manager after every kill.

#include "engine/core/Component.h"
#include "mission/objectives/GP_TargetArea.h"

#include <cstdint>
#include <vector>

namespace gw {

class Target : public Component {
    GW_COMPONENT(Target, Component)
public:
    static void describe(TypeBuilder<Target>& t);

    std::vector<GP_TargetArea> GPTargetArea;
    int32_t TotalArea = 0;
    int32_t currentArea = 0;

    void checkClearArea();
    // The areas of the level just built. Once started, the fight starts over with them.
    void applyAreas(const std::vector<GP_TargetArea>& areas);

protected:
    void Start() override;

private:
    void beginAreas();
    void activateArea(std::size_t index, bool active);

    bool started_ = false;
};

} // namespace gw
