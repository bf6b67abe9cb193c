#pragma once
// WaypointGroup: an ordered patrol route: `waypoints`, or this object's children in order
// when the list is empty. Numbers are 1-based, as NPC controllers give them.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace gw {

class WaypointGroup : public Component {
    GW_COMPONENT(WaypointGroup, Component)
public:
    static void describe(TypeBuilder<WaypointGroup>& t);

    std::vector<Ref<GameObject>> waypoints;

    int count() const { return static_cast<int>(waypoints.size()); }
    // World position of waypoint `number` (1-based); false when the route has no such one.
    bool position(int number, glm::vec3& out) const;

protected:
    void Awake() override;
};

} // namespace gw
