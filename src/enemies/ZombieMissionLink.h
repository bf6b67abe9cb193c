#pragma once
// How the simple zombie and its relays reach the mission manager: the MissionHooks
// component on the object "GP_Manager", looked up by name at the moment of the report and
// only while PlayerPref::is_apply_chang says the scene has a mission manager. Empty when
// there is none; every report is then skipped silently.

#include "engine/core/Ref.h"

namespace gw {

class MissionHooks;

Ref<MissionHooks> zombieMissionManager();

} // namespace gw
