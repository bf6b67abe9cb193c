#pragma once
// Weapon: one gun of the player, on its own object (named like the gun, e.g. "M4") under the
// weapon set. Its values come from `stats` (a weapon asset); when it starts, damage, force
// and range grow by 10 % per upgrade level above 1 (saved "upgrade" + gunIndex). A level of
// 0 (a gun bought during the current menu visit) gives no bonus: the bonus never goes below 0.
//
// Every frame while in hand it writes PlayerPref::BulletLeft and PlayerPref::Ammo and calls
// the mission manager's Ammo(). Fire() casts `pellets` hitscan rays within `spread` degrees;
// Melee() strikes at meleeRange. Reload() moves spare rounds into the magazine reloadTime
// seconds later (scaled time). Each round shows `muzzleFlash` for kMuzzleFlashSeconds (scaled
// time) and each ray that lands is shown by the player's WeaponEffects (sparks, blood, the
// hit marker's count). With "Sniper", raising the sights calls Zoom_in1(), lowering
// them or reloading calls Zoom_out(); raising hides the crosshair, lowering shows it.
//
// Published: Fire(), Melee(), Reload(), FinishReload() (the delayed step), RaiseSights(),
// LowerSights(), FillAmmo().

#include "engine/core/Component.h"
#include "kits/fps/WeaponStats.h"

#include <cstdint>
#include <string>

namespace gw {

class AudioSource;

class Weapon : public Component {
    GW_COMPONENT(Weapon, Component)
public:
    static void describe(TypeBuilder<Weapon>& t);

    // Bonus factor for an upgrade level: 0.1 × (level − 1), never below 0.
    static float upgradeBonus(int32_t level);

    WeaponStats stats;
    int32_t gunIndex = -1;      // shop gun index; -1 for a weapon without upgrades
    Ref<GameObject> aimFrom;    // shots start here along its forward; "Main Camera" when unset
    std::uint32_t hitMask = 0;  // 0: every layer but ignore-raycast, player and scope
    Ref<AudioSource> audio;
    std::string fireClip;
    std::string reloadClip;
    std::string emptyClip;
    std::string meleeClip;
    Ref<GameObject> muzzleFlash;  // a glowing shape at the muzzle, shown as a round leaves

    static constexpr float kMuzzleFlashSeconds = 0.05f;  // scaled time

    // Values in use (after the upgrade bonus) and the weapon's state; the rounds start from
    // the stats when the weapon wakes (published for scripts to read).
    float damage = 0.f;
    float force = 0.f;
    float range = 0.f;
    int32_t bulletsLeft = 0;    // rounds in the magazine
    int32_t ammo = 0;           // spare rounds
    float shootStartTime = -16.f; // scaled time the weapon last started firing
    bool reloading = false;
    bool aiming = false;
    int32_t shotsFired = 0;

    bool isSniper() const { return stats.name == "Sniper"; }
    bool Fire();
    bool Melee();
    bool Reload();
    void FinishReload();
    void RaiseSights();
    void LowerSights();
    void FillAmmo();
    // Reports BulletLeft / Ammo now (the frame callback does this every frame).
    void ReportAmmo();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void applyUpgrade();
    void castRay(float damageAmount, float distance, float spreadDegrees, bool melee);

    bool started_ = false;
    float nextFireTime_ = -1e9f;   // scaled time of the next possible round
    float nextMeleeTime_ = -1e9f;  // scaled time of the next possible strike
    float flashUntil_ = -1e9f;     // scaled time the muzzle flash goes out
};

} // namespace gw
