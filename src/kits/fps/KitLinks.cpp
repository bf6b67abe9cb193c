#include "kits/fps/KitLinks.h"

#include "engine/audio/AudioSource.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/MissionHooks.h"
#include "kits/fps/CameraControl.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/NpcRegistry.h"
#include "kits/fps/PlayerMovement.h"
#include "kits/fps/WeaponSet.h"

namespace gw::kit {

MissionHooks* missionHooks() {
    if (!PlayerPref::is_apply_chang) return nullptr;
    Ref<GameObject> manager = GameObject::Find("GP_Manager");
    return manager ? manager->GetComponent<MissionHooks>().get() : nullptr;
}

CameraControl* cameraControl() {
    Ref<GameObject> cam = GameObject::Find("Main Camera");
    return cam ? cam->GetComponent<CameraControl>().get() : nullptr;
}

FpsPlayer* player() {
    Ref<GameObject> p = GameObject::Find("FPS Player");
    return p ? p->GetComponent<FpsPlayer>().get() : nullptr;
}

PlayerMovement* playerMovement() {
    Ref<GameObject> p = GameObject::Find("FPS Player");
    return p ? p->GetComponent<PlayerMovement>().get() : nullptr;
}

WeaponSet* weaponSet() {
    CameraControl* cc = cameraControl();
    if (!cc || !cc->weaponObj) return nullptr;
    return cc->weaponObj->GetComponent<WeaponSet>().get();
}

NpcRegistry* npcRegistry() {
    Ref<GameObject> m = GameObject::Find("NPC Manager");
    return m ? m->GetComponent<NpcRegistry>().get() : nullptr;
}

void playSound(AudioSource* source, const std::string& clip) {
    if (!PlayerPref::IsSoundOn || !source || clip.empty()) return;
    source->PlayOneShot(clip);
}

} // namespace gw::kit
