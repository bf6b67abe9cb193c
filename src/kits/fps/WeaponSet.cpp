/*
 * Arms, draws and drives the player's weapons and throws grenades. Start() turns the PlayerPref
 * loadout into two weapon numbers, switches the weapon objects off and draws one through
 * SelectWeapon(), which SwitchWeapon() uses too, so the PlayerPref entries follow the weapon in
 * hand. Update() turns input into calls on the set first and then on the current weapon, which
 * decides for itself whether it may fire, strike or reload. ThrowGrenade() keeps its own cooldown,
 * apart from the weapon's timing.
 */
#include "kits/fps/WeaponSet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/time/Clock.h"
#include "game_state/GameSettings.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "game_state/hooks/MissionHooks.h"
#include "kits/fps/Explosive.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/GunCatalogue.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/Weapon.h"

#include <algorithm>

namespace gw {

GW_REGISTER_COMPONENT(WeaponSet)

void WeaponSet::describe(TypeBuilder<WeaponSet>& t) {
    t.field("weapons", &WeaponSet::weapons)
        .field("grenadeTemplate", &WeaponSet::grenadeTemplate)
        .field("grenadeDamage", &WeaponSet::grenadeDamage)
        .field("grenadeForce", &WeaponSet::grenadeForce)
        .field("grenadeRadius", &WeaponSet::grenadeRadius)
        .field("grenadeFuse", &WeaponSet::grenadeFuse)
        .field("throwSpeed", &WeaponSet::throwSpeed)
        .field("throwCooldown", &WeaponSet::throwCooldown)
        .field("audio", &WeaponSet::audio)
        .field("switchClip", &WeaponSet::switchClip)
        .field("throwClip", &WeaponSet::throwClip)
        .method("SelectWeapon", &WeaponSet::SelectWeapon)
        .method("SwitchWeapon", &WeaponSet::SwitchWeapon)
        .method("ThrowGrenade", &WeaponSet::ThrowGrenade);
}

// Level 1 already gives 0.1 here, unlike Weapon::upgradeBonus(), where level 1 gives nothing.
float WeaponSet::grenadeBonus(int32_t level) { return std::max(0.f, 0.1f * static_cast<float>(level)); }

Weapon* WeaponSet::current() const {
    // Covers the -1 held before the first draw; the result can also be null when the list entry is
    // empty.
    if (currentWeapon < 0 || currentWeapon >= static_cast<int32_t>(weapons.size())) return nullptr;
    return weapons[static_cast<std::size_t>(currentWeapon)].get();
}

void WeaponSet::armFromLoadout() {
    const int32_t slots[2] = {PlayerPref::primarygun, PlayerPref::secondarygun};
    for (int i = 0; i < 2; ++i) {
        int32_t number = guns::weaponNumber(slots[i]);
        // The gun index is tested first, so a bad slot never gets as far as indexing the list. The
        // replacement is not checked here; SelectWeapon() refuses it if it has no weapon.
        if (!guns::isGunIndex(slots[i]) || number >= static_cast<int32_t>(weapons.size()) ||
            !weapons[static_cast<std::size_t>(number)]) {
            Log::warning("{}: loadout gun {} has no weapon; slot {} takes gun {}", name(), slots[i], i, i);
            number = guns::weaponNumber(i);
        }
        armed[i] = number;
    }
}

void WeaponSet::Start() {
    armFromLoadout();
    // Everything goes off before the first draw, since SelectWeapon() switches off only the weapon
    // it replaces.
    for (const Ref<Weapon>& w : weapons)
        if (w) w->gameObject()->SetActive(false);
    if (!SelectWeapon(armed[0])) SelectWeapon(armed[1]);
}

bool WeaponSet::SelectWeapon(int32_t weaponNumber) {
    // Checked before anything changes, so a refused number leaves the present weapon in hand.
    if (weaponNumber < 0 || weaponNumber >= static_cast<int32_t>(weapons.size()) ||
        !weapons[static_cast<std::size_t>(weaponNumber)]) {
        Log::warning("{}: no weapon number {}", name(), weaponNumber);
        return false;
    }
    Weapon* next = weapons[static_cast<std::size_t>(weaponNumber)].get();
    Weapon* old = current();
    if (old && old != next) {
        // Must come before the object is switched off: Weapon::OnDisable() clears the aiming flag
        // without zooming out or showing the crosshair again.
        if (old->aiming) old->LowerSights();
        old->gameObject()->SetActive(false);
    }
    currentWeapon = weaponNumber;
    next->gameObject()->SetActive(true);
    PlayerPref::CurrentGun = next->gameObject();
    PlayerPref::CurrentGunIndex = weaponNumber;
    PlayerPref::CurrentWeaponName = next->gameObject()->name();
    kit::playSound(audio.get(), switchClip);
    // The first draw at mission start leaves the crosshair as the mission set it up.
    if (old && old != next) {
        if (MissionHooks* m = kit::missionHooks()) m->CrossHairShow();
    }
    return true;
}

void WeaponSet::SwitchWeapon() {
    // With 4 and 6 armed, 4 changes to 6 and 6 to 4; any other weapon in hand changes to 4. When
    // both slots hold the same number nothing happens.
    int32_t target = currentWeapon == armed[0] ? armed[1] : armed[0];
    if (target != currentWeapon) SelectWeapon(target);
}

bool WeaponSet::ThrowGrenade() {
    if (PlayerPref::TotalGrenade < 1) return false;
    const float now = Time::time();
    if (now < nextThrow_) return false;
    nextThrow_ = now + throwCooldown;

    Ref<GameObject> aim = GameObject::Find("Main Camera");
    Transform& from = aim ? aim->transform() : transform();
    const glm::vec3 start = from.position() + from.forward() * 0.6f;
    Ref<GameObject> grenade;
    if (grenadeTemplate.valid()) grenade = Instantiate(grenadeTemplate, start, from.rotation());
    // Reached when there is no template or no copy came of it; a plain ball is built from parts
    // instead.
    if (!grenade) {
        GameObject* g = Engine::current().scenes().createObject("Grenade");
        g->transform().setPosition(start);
        g->setLayer(kit::kIgnoreRaycastLayer);
        g->AddComponent<SphereCollider>()->radius = 0.08f;
        g->AddComponent<Rigidbody>()->mass = 0.4f;
        g->AddComponent<Explosive>();
        if (auto c = g->GetComponent<SphereCollider>()) c->refresh();
        grenade = g;
    }
    Explosive* bomb = grenade->GetComponent<Explosive>().get();
    // A template without an Explosive gets one, so the settings below have somewhere to go.
    if (!bomb) bomb = grenade->AddComponent<Explosive>();
    // At level 2 the factor is 1.2: the default damage of 120 becomes 144 and the radius of 6
    // becomes 7.2.
    const float bonus = 1.f + grenadeBonus(Prefs::GetInt(PrefKeys::upgradegrenade));
    bomb->damage = grenadeDamage * bonus;
    bomb->force = grenadeForce * bonus;
    bomb->radius = grenadeRadius * bonus;
    FpsPlayer* player = kit::player();
    bomb->owner = player ? player->gameObject() : nullptr;
    // Damage, force, radius and owner are all set before the fuse is started.
    bomb->Arm(grenadeFuse);
    // The extra 2 m/s is along world up, so even a level throw rises a little at first.
    if (Rigidbody* rb = grenade->GetComponent<Rigidbody>().get())
        rb->setVelocity(from.forward() * throwSpeed + glm::vec3(0.f, 2.f, 0.f));
    ++grenadesThrown;
    kit::playSound(audio.get(), throwClip);
    if (MissionHooks* m = kit::missionHooks()) m->usegarnade();
    return true;
}

void WeaponSet::Update() {
    if (PlayerPref::IsGameOver || PlayerPref::IsGamePause) return;
    if (FpsPlayer* p = kit::player(); p && p->dead()) return;
    using namespace fpsinput;
    // Switching comes before current() is read, so the other buttons pressed in this frame act on
    // the newly drawn weapon.
    if (pressed(Switch)) SwitchWeapon();
    if (pressed(Grenade)) ThrowGrenade();
    Weapon* w = current();
    if (!w) return;
    // Reload comes before firing; once it has begun, Melee(), RaiseSights() and Fire() refuse in
    // the same frame.
    if (pressed(Reload)) w->Reload();
    if (pressed(Melee)) w->Melee();
    // Asked again each frame while held: it does nothing if already aiming, and brings the sights
    // back up once a reload is over.
    if (held(Aim)) w->RaiseSights();
    else if (w->aiming) w->LowerSights();
    // Automatic fire (a setting): the gun fires by itself while an enemy is in its sights,
    // at its own rate, only while the player's controls are live and it has rounds.
    const bool autoFire = GameSettings::autoShootActive() && fpsinput::open() && (w->bulletsLeft > 0 || w->ammo > 0) &&
                          w->enemyInSights();
    // Called every frame while held; Weapon::Fire() keeps the rate.
    if (held(Fire) || autoFire) w->Fire();
}

} // namespace gw
