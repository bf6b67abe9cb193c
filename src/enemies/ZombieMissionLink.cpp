/*
 * Finds the mission hooks afresh on each call and keeps no reference, so callers must test the
 * result for empty.
 */
#include "enemies/ZombieMissionLink.h"

#include "engine/core/GameObject.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/MissionHooks.h"

namespace gw {

Ref<MissionHooks> zombieMissionManager() {
    if (!PlayerPref::is_apply_chang) return {};
    Ref<GameObject> manager = GameObject::Find("GP_Manager");
    if (!manager) return {};
    return manager->GetComponent<MissionHooks>();
}

} // namespace gw
