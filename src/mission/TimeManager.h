#pragma once
// TimeManager: slow motion for scene events. Nothing here restores normal speed.

#include "engine/core/Component.h"

namespace gw {

class TimeManager : public Component {
    GW_COMPONENT(TimeManager, Component)
public:
    static void describe(TypeBuilder<TimeManager>& t);

    float slowdownFactor = 0.05f;  // time scale while slowed

    // Time scale = slowdownFactor; the fixed physics step follows it (scale x 0.02 s).
    void DoSlowmotion();
};

} // namespace gw
