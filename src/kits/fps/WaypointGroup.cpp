/*
 * Serves a patrol route as 1-based positions, filling an empty list from the object's children
 * when it wakes.
 */
#include "kits/fps/WaypointGroup.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(WaypointGroup)

void WaypointGroup::describe(TypeBuilder<WaypointGroup>& t) { t.field("waypoints", &WaypointGroup::waypoints); }

void WaypointGroup::Awake() {
    if (!waypoints.empty()) return;
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i) waypoints.emplace_back(gameObject()->child(i));
}

bool WaypointGroup::position(int number, glm::vec3& out) const {
    // With three waypoints, 3 reads index 2, while 0 and 4 are refused.
    if (number < 1 || number > count()) return false;
    GameObject* w = waypoints[static_cast<std::size_t>(number - 1)].get();
    if (!w) return false;
    out = w->transform().position();
    return true;
}

} // namespace gw
