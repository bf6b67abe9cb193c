/*
 * Loads the endless and sound settings from the saved preferences, then starts every spawner it
 * knows.
 */
#include "kits/fps/WaveManager.h"

#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game_state/PrefKeys.h"
#include "kits/fps/NpcSpawner.h"

namespace gw {

GW_REGISTER_COMPONENT(WaveManager)

void WaveManager::describe(TypeBuilder<WaveManager>& t) {
    t.field("spawners", &WaveManager::spawners).field("endless", &WaveManager::endless).field("soundOn", &WaveManager::soundOn);
}

void WaveManager::Start() {
    endless = Prefs::GetInt(PrefKeys::endlsess, 0);
    soundOn = Prefs::GetInt(PrefKeys::sound, 1) != 0;
    // Spawners listed in the scene take precedence; the children are searched, inactive ones
    // included, only when the list is empty.
    if (spawners.empty()) spawners = GetComponentsInChildren<NpcSpawner>(true);
    for (const Ref<NpcSpawner>& s : spawners)
        if (s) s->StartSpawning();
    wavesStarted = true;
}

} // namespace gw
