/*
 * Writes 0 to the saved "issniper" preference whenever the component starts, replacing any value
 * stored earlier.
 */
#include "mission/Snipercontroller.h"

#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game_state/PrefKeys.h"

namespace gw {

GW_REGISTER_COMPONENT(Snipercontroller)

void Snipercontroller::describe(TypeBuilder<Snipercontroller>&) {}

void Snipercontroller::Start() { Prefs::SetInt(PrefKeys::issniper, 0); }

} // namespace gw
