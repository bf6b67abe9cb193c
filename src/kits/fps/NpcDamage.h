#pragma once
// NpcDamage: the hit points of an NPC with a controller (NpcController on the same object).
// When hurt it writes the controller's attackedTime (scaled now) and power (hit points left,
// rounded toward zero); a hit by the player (unless ignoreFriendlyFire) turns the NPC on the
// player, a hit by an NPC of another faction turns it on that NPC.
//
// Death, in order: the death animation ("death_1" on an odd draw of 0..99, else "death_2")
// when dieWithoutRagdoll; with a mission manager, the minimap icon is hidden, removed and its
// object destroyed 1 s later; the object is renamed "Deadbody"; PlayerPref::KillEnemy + 1;
// the mission manager's KillEnemy(); the health bar is refreshed; a linked hostage's
// Rescue_hostage(). Then the kit's own part: controller and attack switched off, colliders
// off (shots pass through), the body removed bodyRemoveDelay seconds later (scaled time).
//
// Published: ApplyDamage(float damage, object attacker).

#include "engine/core/Component.h"

#include <string>

namespace gw {

class AudioSource;
class HostageHooks;
class NpcController;

class NpcDamage : public Component {
    GW_COMPONENT(NpcDamage, Component)
public:
    static void describe(TypeBuilder<NpcDamage>& t);

    float hitPoints = 100.f;
    float maxHitPoints = 100.f;
    bool dieWithoutRagdoll = true;
    float bodyRemoveDelay = 10.f;  // seconds, scaled time
    Ref<HostageHooks> hostage;     // linked hostage, rescued when this NPC dies
    Ref<AudioSource> audio;
    std::string hurtClip;
    std::string dieClip;
    float healthBar = 1.f;         // hit points left / maxHitPoints, 0..1

    void ApplyDamage(float damage, GameObject* attacker) { hit(damage, attacker); }
    // True when this hit killed the NPC (it had hit points before and none after).
    bool hit(float damage, GameObject* attacker);
    bool dead() const { return dead_; }

protected:
    void Start() override;

private:
    NpcController* controller();
    void tellController(GameObject* attacker);
    void die();
    void refreshHealthBar();

    bool dead_ = false;
    NpcController* controller_ = nullptr;  // valid while controllerComponent_ is
    Ref<Component> controllerComponent_;
};

} // namespace gw
