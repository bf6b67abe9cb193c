/*
 * Slows the whole game by changing the global time scale and fixed step together.
 */
#include "mission/TimeManager.h"

#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"

namespace gw {

GW_REGISTER_COMPONENT(TimeManager)

void TimeManager::describe(TypeBuilder<TimeManager>& t)
{
    t.field("slowdownFactor", &TimeManager::slowdownFactor).method("DoSlowmotion", &TimeManager::DoSlowmotion);
}

void TimeManager::DoSlowmotion()
{
    Time::setTimeScale(slowdownFactor);
    // Reads the scale back, so it must follow the line above. The default 0.05 gives a 0.001 s
    // step, which keeps 50 physics steps per real second.
    Time::setFixedDeltaTime(Time::timeScale() * 0.02f);
}

} // namespace gw
