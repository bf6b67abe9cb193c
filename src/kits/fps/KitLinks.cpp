/*
 * Finds the kit's shared objects and components by object name and remembers them per engine. A
 * public function asks lookups() for the current engine's KitLookups, whose CachedComponent
 * members first resolve their object through a NamedLookup and then the component on it. Both
 * steps recheck what they kept on each call, so callers should ask again when they need a pointer
 * rather than store it. weaponSet() goes one step further, through the camera control's weapon
 * object.
 */
#include "kits/fps/KitLinks.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineService.h"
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
    explicit NamedLookup(std::string name) : name_(std::move(name)) {}
    GameObject* get() {
        GameObject* obj = found_.get();
        if (obj && obj->activeInHierarchy() && obj->name() == name_) return obj;
        found_ = GameObject::Find(name_);
        return found_.get();
    }

private:
    std::string name_;
    Ref<GameObject> found_;
};

// A component of type T on a named object, kept while both stay valid.
template <class T>
class CachedComponent {
public:
    explicit CachedComponent(NamedLookup& object) : object_(object) {}
    T* get() {
        GameObject* obj = object_.get();
        if (!obj) return nullptr;
        // The kept pointer is good only if the name still leads to the same object and the
        // component is still alive. When a new "FPS Player" replaces the old one, obj differs from
        // owner_ and the component is fetched afresh.
        if (obj == owner_.get() && comp_) return ptr_;
        owner_ = obj;
        Ref<T> found = obj->GetComponent<T>();
        ptr_ = found.get();
        // ptr_ is a plain pointer and cannot tell that its component was destroyed, so comp_
        // watches the same object as a Component. If nothing was found comp_ stays empty, and the
        // next call searches again, which picks up a component added later.
        comp_ = ptr_ ? Ref<Component>(dynamic_cast<Component*>(ptr_)) : Ref<Component>();
        return ptr_;
    }

private:
    NamedLookup& object_;
    Ref<GameObject> owner_;
    Ref<Component> comp_;
    T* ptr_ = nullptr;
};

// The lookups of one engine: made with it, gone with it.
class KitLookups;
KitLookups* gLive = nullptr;  // the lookups of the current engine, once made

class KitLookups : public EngineService {
public:
    explicit KitLookups(Engine& e) : engine(&e) { gLive = this; }
    ~KitLookups() override {
        // Clears the shortcut only if it is still this one, so that an older engine going away
        // does not wipe the entry of a newer one.
        if (gLive == this) gLive = nullptr;
    }
    Engine* engine;
    NamedLookup manager{"GP_Manager"};
    NamedLookup player{"FPS Player"};
    NamedLookup camera{"Main Camera"};
    NamedLookup npcManager{"NPC Manager"};
    // The caches hold their NamedLookup by reference, so fpsPlayer and movement share the single
    // search for "FPS Player". The references point into this very object; a copy of KitLookups
    // would still use the original's lookups.
    CachedComponent<MissionHooks> mission{manager};
    CachedComponent<FpsPlayer> fpsPlayer{player};
    CachedComponent<PlayerMovement> movement{player};
    CachedComponent<CameraControl> cameraControl{camera};
    CachedComponent<NpcRegistry> registry{npcManager};
};

KitLookups* lookups() {
    Engine* e = Engine::currentOrNull();
    // The shortcut counts only if it belongs to the current engine; otherwise the service is
    // requested from that engine, and its constructor sets gLive. With no engine at all the answer
    // is nullptr.
    if (gLive && gLive->engine == e) return gLive;
    return e ? &e->service<KitLookups>() : nullptr;
}

} // namespace

MissionHooks* missionHooks() {
    if (!PlayerPref::is_apply_chang) return nullptr;
    KitLookups* l = lookups();
    return l ? l->mission.get() : nullptr;
}

CameraControl* cameraControl() {
    KitLookups* l = lookups();
    return l ? l->cameraControl.get() : nullptr;
}

FpsPlayer* player() {
    KitLookups* l = lookups();
    return l ? l->fpsPlayer.get() : nullptr;
}

GameObject* playerObject() {
    KitLookups* l = lookups();
    return l ? l->player.get() : nullptr;
}

bool isPlayer(const GameObject* object) {
    const GameObject* p = playerObject();
    if (!p) return false;
    // Walks up from the object itself, so a collider on a child of the player counts as the
    // player; a null object gives false.
    for (const GameObject* g = object; g; g = g->parent())
        if (g == p) return true;
    return false;
}

PlayerMovement* playerMovement() {
    KitLookups* l = lookups();
    return l ? l->movement.get() : nullptr;
}

WeaponSet* weaponSet() {
    CameraControl* cc = cameraControl();
    if (!cc || !cc->weaponObj) return nullptr;
    return cc->weaponObj->GetComponent<WeaponSet>().get();
}

NpcRegistry* npcRegistry() {
    KitLookups* l = lookups();
    return l ? l->registry.get() : nullptr;
}

void playSound(AudioSource* source, const std::string& clip) {
    if (!PlayerPref::IsSoundOn || !source || clip.empty()) return;
    source->PlayOneShot(clip);
}

} // namespace gw::kit
