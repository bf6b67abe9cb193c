/*
 * Gives the player health or ammunition once, then removes the item. Touching the trigger and
 * calling Take() directly follow the same path, and the effect goes to the kit's player, not to
 * the collider that entered.
 */
#include "kits/fps/Pickup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game_state/hooks/MissionHooks.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"

namespace gw {

GW_REGISTER_COMPONENT(Pickup)

void Pickup::describe(TypeBuilder<Pickup>& t) {
    t.field("kind", &Pickup::kind)
        .field("amount", &Pickup::amount)
        .field("audio", &Pickup::audio)
        .field("pickClip", &Pickup::pickClip)
        .method("Take", &Pickup::Take);
}

void Pickup::OnTriggerEnter(Collider& other) {
    if (kit::inParents<FpsPlayer>(other.gameObject())) Take();
}

void Pickup::Take() {
    // Keeps a second call, such as another collider of the player entering, from applying the
    // effect twice.
    if (taken_) return;
    FpsPlayer* player = kit::player();
    if (!player) return;
    if (kind == "health") {
        player->HealPlayer(amount);
        if (MissionHooks* m = kit::missionHooks()) m->healthTextanimate();
    } else if (kind == "ammo") {
        if (WeaponSet* set = kit::weaponSet())
            for (const Ref<Weapon>& w : set->weapons)
                if (w) w->FillAmmo();
        if (MissionHooks* m = kit::missionHooks()) m->magzinefullanimation();
    } else {
        // Returns before taken_ is set, so a misnamed item stays in the scene and warns again at
        // each touch.
        Log::warning("{}: pickup kind '{}' is neither \"health\" nor \"ammo\"", name(), kind);
        return;
    }
    taken_ = true;
    kit::playSound(audio.get(), pickClip);
    Destroy(gameObject());
}

} // namespace gw
