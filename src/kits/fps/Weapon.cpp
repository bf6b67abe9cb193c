/*
 * Runs one gun from trigger to impact. Awake() copies the base values and rounds; applyUpgrade()
 * then raises damage, force and range once, from Start() or from the first Fire() or Melee(),
 * whichever comes first. A shot or strike passes its time check and goes through castRay(), which
 * fires the ray and hands a landed hit to the player's WeaponEffects. Reloading is split in two:
 * Reload() sets the flag and the timer, FinishReload() moves the rounds, and while the flag is set
 * firing, striking and raising the sights are refused.
 */
#include "kits/fps/Weapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/store/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "game_state/hooks/ComputerHooks.h"
#include "game_state/hooks/MissionHooks.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/ShotDispatch.h"
#include "kits/fps/WeaponEffects.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(Weapon)

void Weapon::describe(TypeBuilder<Weapon>& t) {
    t.field("stats", &Weapon::stats)
        .field("gunIndex", &Weapon::gunIndex)
        .field("aimFrom", &Weapon::aimFrom)
        .field("hitMask", &Weapon::hitMask)
        .field("audio", &Weapon::audio)
        .field("fireClip", &Weapon::fireClip)
        .field("reloadClip", &Weapon::reloadClip)
        .field("emptyClip", &Weapon::emptyClip)
        .field("meleeClip", &Weapon::meleeClip)
        .field("muzzleFlash", &Weapon::muzzleFlash)
        .field("bulletsLeft", &Weapon::bulletsLeft)
        .field("ammo", &Weapon::ammo)
        .method("Fire", &Weapon::Fire)
        .method("Melee", &Weapon::Melee)
        .method("Reload", &Weapon::Reload)
        .method("FinishReload", &Weapon::FinishReload)
        .method("RaiseSights", &Weapon::RaiseSights)
        .method("LowerSights", &Weapon::LowerSights)
        .method("FillAmmo", &Weapon::FillAmmo);
}

// Level 3 gives 0.1 × 2 = 0.2, so 20 % more; level 0 would give -0.1 and is raised to 0.
float Weapon::upgradeBonus(int32_t level) { return std::max(0.f, 0.1f * static_cast<float>(level - 1)); }

void Weapon::Awake() {
    damage = stats.damage;
    force = stats.force;
    range = stats.range;
    bulletsLeft = stats.magazine;
    ammo = stats.spare;
}

void Weapon::Start() { applyUpgrade(); }

// The start-up work, also done on the first shot when the weapon is drawn and fired within
// the same frame, before its own Start has run.
void Weapon::applyUpgrade() {
    if (started_) return;
    started_ = true;
    if (!aimFrom) aimFrom = GameObject::Find("Main Camera");
    if (hitMask == 0) hitMask = shots::defaultPlayerMask();
    float bonus = gunIndex >= 0 ? upgradeBonus(Prefs::GetInt(PrefKeys::upgrade(gunIndex))) : 0.f;
    // Worked out from stats, not from the values in use, so a bonus never builds on an earlier
    // one.
    damage = stats.damage * (1.f + bonus);
    force = stats.force * (1.f + bonus);
    range = stats.range * (1.f + bonus);
}

void Weapon::Update() {
    ReportAmmo();
    if (muzzleFlash && muzzleFlash->activeSelf() && Time::time() >= flashUntil_) muzzleFlash->SetActive(false);
}

void Weapon::ReportAmmo() {
    PlayerPref::BulletLeft = bulletsLeft;
    PlayerPref::Ammo = ammo;
    if (MissionHooks* m = kit::missionHooks()) m->Ammo();
}

// Putting the gun away drops a reload in progress. No rounds are lost, because they move only in
// FinishReload(); the reload has to be started again after the next draw.
void Weapon::OnDisable() {
    if (muzzleFlash) muzzleFlash->SetActive(false);
    if (reloading) {
        CancelInvoke("FinishReload");
        reloading = false;
    }
    aiming = false;
}

void Weapon::castRay(float damageAmount, float distance, float spreadDegrees, bool melee) {
    Transform& from = aimFrom ? aimFrom->transform() : transform();
    glm::vec3 dir = from.forward();
    // The square root keeps rays from bunching at the centre: a random value of 0.25 gives half
    // the spread angle, so a quarter of the rays fall in the inner half, which is about a quarter
    // of the cone's area.
    if (spreadDegrees > 0.f) {
        // A random direction within the cone: tilt by up to `spread`, turned around the axis.
        float tilt = glm::radians(spreadDegrees) * std::sqrt(Random::value());
        float turn = Random::value() * glm::two_pi<float>();
        glm::vec3 side = from.right() * std::cos(turn) + from.up() * std::sin(turn);
        dir = glm::normalize(dir * std::cos(tilt) + side * std::sin(tilt));
    }
    Shot shot;
    shot.origin = from.position();
    shot.direction = dir;
    shot.range = distance;
    shot.damage = damageAmount;
    shot.force = force;
    shot.melee = melee;
    FpsPlayer* p = kit::player();
    shot.attacker = p ? p->gameObject() : nullptr;
    shot.mask = hitMask;
    RaycastHit hit;
    if (!shots::fire(shot, &hit)) return;
    WeaponEffects* effects = p ? p->GetComponent<WeaponEffects>().get() : nullptr;
    Collider* col = hit.collider.get();
    if (effects == nullptr) return;
    // The collider may be gone (a killed zombie's capsule is switched off); the point stays.
    GameObject* what = col ? col->gameObject() : nullptr;
    const int layer = what ? what->layer() : -1;
    // A target with ComputerHooks above it still counts as a hit, but throws sparks instead of
    // blood.
    const bool target = layer == kit::kNpcLayer || layer == kit::kBomberLayer;
    const bool machine = kit::inParents<ComputerHooks>(what) != nullptr;
    effects->ShowImpact(hit.point, hit.normal, target, target && !machine);
}

bool Weapon::Fire() {
    applyUpgrade();
    const float now = Time::time();
    // The negated test also refuses a rate of 0, the default in WeaponStats, before anything
    // divides by it.
    if (reloading || now < nextFireTime_ || !(stats.fireRate > 0.f)) return false;
    if (bulletsLeft <= 0) {
        // An empty click uses up a firing interval as well, so a held trigger does not replay the
        // sound every frame.
        nextFireTime_ = now + 1.f / stats.fireRate;
        kit::playSound(audio.get(), emptyClip);
        if (ammo > 0) Reload();
        return false;
    }
    --bulletsLeft;
    ++shotsFired;
    shootStartTime = now;
    // At a fireRate of 10 the next round is possible 0.1 s later.
    nextFireTime_ = now + 1.f / stats.fireRate;
    kit::playSound(audio.get(), fireClip);
    if (muzzleFlash) {
        // turned a little each round so that a burst does not show the same star
        muzzleFlash->transform().setLocalEulerAngles({0.f, 0.f, static_cast<float>((shotsFired * 47) % 360)});
        muzzleFlash->SetActive(true);
        flashUntil_ = now + kMuzzleFlashSeconds;
    }
    // One round leaves the magazine however many pellets fly, and each pellet carries the full
    // damage.
    for (int i = 0; i < stats.pellets; ++i) castRay(damage, range, stats.spread, false);
    return true;
}

bool Weapon::Melee() {
    applyUpgrade();
    const float now = Time::time();
    if (reloading || now < nextMeleeTime_) return false;
    nextMeleeTime_ = now + stats.meleeTime;
    kit::playSound(audio.get(), meleeClip);
    // Melee damage and reach come straight from stats, without the upgrade bonus; castRay() still
    // applies the upgraded force.
    castRay(stats.meleeDamage, stats.meleeRange, 0.f, true);
    return true;
}

bool Weapon::Reload() {
    if (reloading || ammo <= 0 || bulletsLeft >= stats.magazine) return false;
    if (aiming) LowerSights();
    if (isSniper()) {
        if (MissionHooks* m = kit::missionHooks()) m->Zoom_out();
    }
    reloading = true;
    kit::playSound(audio.get(), reloadClip);
    Invoke("FinishReload", stats.reloadTime);  // scaled time
    return true;
}

void Weapon::FinishReload() {
    // Does nothing unless a reload is running, so a stray call cannot move rounds.
    if (!reloading) return;
    reloading = false;
    // With a magazine of 30, 12 rounds left and 10 spare, min(18, 10) moves 10: 22 in the gun, 0
    // spare.
    int32_t moved = std::min(stats.magazine - bulletsLeft, ammo);
    bulletsLeft += moved;
    ammo -= moved;
}

void Weapon::RaiseSights() {
    if (aiming || reloading) return;
    // Set before looking for the mission manager, so the aiming state holds even when there is
    // none.
    aiming = true;
    MissionHooks* m = kit::missionHooks();
    if (!m) return;
    m->CrossHairHide();
    if (isSniper()) m->Zoom_in1();
}

void Weapon::LowerSights() {
    if (!aiming) return;
    aiming = false;
    MissionHooks* m = kit::missionHooks();
    if (!m) return;
    if (isSniper()) m->Zoom_out();
    m->CrossHairShow();
}

// Fills the spare rounds only; the magazine stays as it is.
void Weapon::FillAmmo() { ammo = stats.maxSpare; }

} // namespace gw
