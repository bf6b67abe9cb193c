#pragma once
// TimeoverHooks: the mission manager (GP_manager on "GP_Manager") as a suicide bomber
// (Suicide) sees it: the call that loses the mission with a blast. The mission clock of a
// timed mission uses the same operation when it runs out.

#include <glm/vec3.hpp>

namespace gw {

class TimeoverHooks {
public:
    virtual ~TimeoverHooks() = default;

    // The mission is lost at once: the player takes lethal damage (armor still protects),
    // the health bar empties, the kit's explosion is shown at `position` (world space) and
    // the failed window follows 1 s later (scaled time). A mission whose outcome is already
    // decided ignores the call, so it takes effect once per mission.
    virtual void Timeover(glm::vec3 position) = 0;

protected:
    TimeoverHooks() = default;
    TimeoverHooks(const TimeoverHooks&) = default;
    TimeoverHooks& operator=(const TimeoverHooks&) = default;
};

} // namespace gw
