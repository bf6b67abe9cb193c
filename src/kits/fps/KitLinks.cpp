#include "kits/fps/KitLinks.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/MissionHooks.h"
#include "kits/fps/CameraControl.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/NpcRegistry.h"
#include "kits/fps/PlayerMovement.h"
#include "kits/fps/WeaponSet.h"

namespace gw::kit {

namespace {

// A lookup by object name, kept while the object stays active and keeps its name (checked on
// every use, so a destroyed, renamed or switched-off object is searched for again).
class NamedLookup {
public:
    explicit NamedLookup(const char* name) : name_(name) {}
    GameObject* get() {
        if (!Engine::currentOrNull()) return nullptr;
        GameObject* obj = found_.get();
        if (obj && obj->activeInHierarchy() && obj->name() == name_) return obj;
        found_ = GameObject::Find(name_);
        return found_.get();
    }

private:
    const char* name_;
    Ref<GameObject> found_;
};

NamedLookup gManager("GP_Manager");
NamedLookup gPlayer("FPS Player");
NamedLookup gCamera("Main Camera");
NamedLookup gNpcManager("NPC Manager");

} // namespace

MissionHooks* missionHooks() {
    if (!PlayerPref::is_apply_chang) return nullptr;
    GameObject* manager = gManager.get();
    return manager ? manager->GetComponent<MissionHooks>().get() : nullptr;
}

CameraControl* cameraControl() {
    GameObject* cam = gCamera.get();
    return cam ? cam->GetComponent<CameraControl>().get() : nullptr;
}

FpsPlayer* player() {
    GameObject* p = gPlayer.get();
    return p ? p->GetComponent<FpsPlayer>().get() : nullptr;
}

PlayerMovement* playerMovement() {
    GameObject* p = gPlayer.get();
    return p ? p->GetComponent<PlayerMovement>().get() : nullptr;
}

WeaponSet* weaponSet() {
    CameraControl* cc = cameraControl();
    if (!cc || !cc->weaponObj) return nullptr;
    return cc->weaponObj->GetComponent<WeaponSet>().get();
}

NpcRegistry* npcRegistry() {
    GameObject* m = gNpcManager.get();
    return m ? m->GetComponent<NpcRegistry>().get() : nullptr;
}

void playSound(AudioSource* source, const std::string& clip) {
    if (!PlayerPref::IsSoundOn || !source || clip.empty()) return;
    source->PlayOneShot(clip);
}

} // namespace gw::kit
