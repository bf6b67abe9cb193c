#pragma once
// WeaponSet: the player's weapons, on the weapon object held by the camera control. `weapons`
// lists them in kit order: entry n is weapon number n (0 the empty hands and 1 the grenade
// hand, usually empty; 2.. the guns, gun index + 2; see GunCatalogue.h). At start it arms
// weapon numbers primarygun + 2 and secondarygun + 2 and draws the first.
//
// A weapon change shows only the weapon in hand and writes PlayerPref::CurrentGun (its
// object), CurrentGunIndex (its weapon number) and CurrentWeaponName (its object's name).
// The grenade button is accepted only while PlayerPref::TotalGrenade >= 1: a throw makes a
// grenade (grenadeTemplate, or a plain ball) that bounces and explodes grenadeFuse seconds
// later (scaled time), with damage, force and radius raised by 10 % × saved "upgradegrenade"
// (never below the base), and calls the mission manager's usegarnade().
//
// Input each frame: switch, fire (held), aim (held), reload, melee, grenade.
// Published: SelectWeapon(int), SwitchWeapon(), ThrowGrenade().

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

class AudioSource;
class Weapon;

class WeaponSet : public Component {
    GW_COMPONENT(WeaponSet, Component)
public:
    static void describe(TypeBuilder<WeaponSet>& t);

    std::vector<Ref<Weapon>> weapons;
    int32_t currentWeapon = -1;
    int32_t armed[2] = {-1, -1};

    TemplateRef grenadeTemplate;
    float grenadeDamage = 120.f;
    float grenadeForce = 12.f;
    float grenadeRadius = 6.f;
    float grenadeFuse = 2.5f;      // seconds, scaled time
    float throwSpeed = 14.f;       // m/s
    float throwCooldown = 1.f;     // seconds, scaled time
    Ref<AudioSource> audio;
    std::string switchClip;
    std::string throwClip;
    int32_t grenadesThrown = 0;

    Weapon* current() const;
    static float grenadeBonus(int32_t level);
    bool SelectWeapon(int32_t weaponNumber);
    void SwitchWeapon();
    bool ThrowGrenade();

protected:
    void Start() override;
    void Update() override;

private:
    void armFromLoadout();
    float nextThrow_ = -1e9f;  // scaled time of the next possible throw
};

} // namespace gw
