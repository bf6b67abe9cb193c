/*
 * Holds an NPC's hit points and carries its death through to removal of the body. hit() subtracts
 * the damage, lets tellController() update the NPC's controller and perhaps turn it on its
 * attacker, refreshes the health bar and then plays the hurt sound or calls die(). die() works in
 * a fixed order: animation, minimap icon, renaming, mission and hostage calls, and finally
 * switching off the components and delayed destruction. The controller is told before death is
 * decided, so its fields are current when die() reads them.
 */
#include "kits/fps/NpcDamage.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/HostageHooks.h"
#include "game_state/hooks/MissionHooks.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/NpcControllerFields.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/NpcAttack.h"
#include "kits/fps/PlayerMovement.h"
#include "kits/minimap/MinimapItem.h"

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(NpcDamage)

void NpcDamage::describe(TypeBuilder<NpcDamage>& t) {
    t.field("hitPoints", &NpcDamage::hitPoints)
        .field("maxHitPoints", &NpcDamage::maxHitPoints)
        .field("dieWithoutRagdoll", &NpcDamage::dieWithoutRagdoll)
        .field("bodyRemoveDelay", &NpcDamage::bodyRemoveDelay)
        .field("hostage", &NpcDamage::hostage)
        .field("audio", &NpcDamage::audio)
        .field("hurtClip", &NpcDamage::hurtClip)
        .field("dieClip", &NpcDamage::dieClip)
        .method("ApplyDamage", &NpcDamage::ApplyDamage);
}

NpcController* NpcDamage::controller() {
    // controllerComponent_ shows whether the kept controller_ can be used. While no controller has
    // been found it stays empty, so each call searches again.
    if (controllerComponent_) return controller_;
    controller_ = GetComponent<NpcController>().get();
    controllerComponent_ = controller_ ? &controller_->controllerComponent() : nullptr;
    return controller_;
}

void NpcDamage::Start() {
    if (NpcController* c = controller()) c->fields().power = static_cast<int32_t>(hitPoints);
    refreshHealthBar();
}

bool NpcDamage::hit(float damage, GameObject* attacker) {
    // dead_ is set first thing in die(), so a further hit, even one made from a call inside die(),
    // is turned away and the kill is counted once. True is returned for the killing hit alone.
    if (dead_) return false;
    if (!std::isfinite(damage) || damage < 0.f) {
        Log::warning("{}: NPC damage {} refused (must be a finite amount >= 0)", name(), damage);
        return false;
    }
    hitPoints -= damage;
    tellController(attacker);
    refreshHealthBar();
    if (hitPoints > 0.f) {
        kit::playSound(audio.get(), hurtClip);
        return false;
    }
    die();
    return true;
}

void NpcDamage::tellController(GameObject* attacker) {
    NpcController* self = controller();
    if (!self) return;
    NpcControllerFields& f = self->fields();
    f.attackedTime = Time::time();
    // The controller gets a whole-number copy, 12.7 becoming 12; death is decided on the exact
    // hitPoints in hit().
    f.power = static_cast<int32_t>(hitPoints);  // rounded toward zero
    // Damage without an attacker updates the time and power but leaves the current target alone.
    if (!attacker) return;
    if (kit::isPlayer(attacker)) {
        // Affects the reaction only: the hit points are already gone, but the NPC does not turn on
        // the player.
        if (f.ignoreFriendlyFire) return;
        PlayerMovement* move = kit::playerMovement();
        f.target = move ? move->gameObject() : kit::playerObject();
        // NpcAttack adds this height to the target's position to get its aim point. A capsule 2
        // metres high, also the assumed height without a PlayerMovement, puts the aim 0.5 above
        // that position.
        f.targetEyeHeight = (move ? move->capsuleHeight() : 2.f) * 0.25f;
        f.playerAttacked = true;
        f.damaged = true;
        f.TargetAIComponent = {};
        return;
    }
    NpcController* other = kit::inParents<NpcController>(attacker);
    // An NPC does not turn on itself or on a member of its own faction, though their damage still
    // counts.
    if (other && other != self && other->fields().factionNum != f.factionNum) {
        f.target = other->controllerComponent().gameObject();
        f.TargetAIComponent = other;
        f.targetEyeHeight = other->fields().eyeHeight;
        f.damaged = true;
    }
}

void NpcDamage::refreshHealthBar() {
    // Share of full health, from 0 to 1: 30 of 120 gives 0.25. Hit points below zero show as
    // empty, and a maximum of zero or less gives 0 instead of a division by zero.
    healthBar = maxHitPoints > 0.f ? std::clamp(hitPoints / maxHitPoints, 0.f, 1.f) : 0.f;
}

void NpcDamage::die() {
    dead_ = true;
    // The mission and hostage calls below may destroy this NPC. This reference is tested after
    // each of them, so that no member is touched once the component is gone.
    Ref<NpcDamage> alive(this);
    NpcController* controller = this->controller();

    if (dieWithoutRagdoll) {
        GameObject* model = gameObject();
        // The animated model can be a separate object named by the controller; without one the
        // search starts at the NPC itself.
        if (controller && controller->fields().objectWithAnims) model = controller->fields().objectWithAnims.get();
        // The parity of the draw picks the animation: 37 plays "death_1", 42 plays "death_2".
        const bool odd = Random::Range(0, 100) % 2 == 1;
        if (Animator* anim = model->GetComponentInChildren<Animator>(true).get()) anim->Play(odd ? "death_1" : "death_2");
    }
    if (PlayerPref::is_apply_chang) {
        if (MinimapItem* icon = GetComponentInChildren<MinimapItem>(true).get()) {
            icon->HideItem();
            icon->RemoveItem();
            // 1 s of scaled time; an icon on the NPC's own object goes alone.
            if (icon->gameObject() == gameObject()) Destroy(icon, 1.f);
            else Destroy(icon->gameObject(), 1.f);
        }
    }
    // NpcAttack::attack() refuses to act under this name. It is set before the mission call, so
    // that call already finds the NPC marked as dead.
    gameObject()->setName("Deadbody");
    // Raised before KillEnemy() is called, so the mission manager sees a total that includes this
    // kill.
    PlayerPref::KillEnemy += 1;
    if (MissionHooks* m = kit::missionHooks()) m->KillEnemy();
    if (!alive) return;
    refreshHealthBar();
    if (HostageHooks* h = hostage.get()) h->Rescue_hostage();
    if (!alive) return;

    kit::playSound(audio.get(), dieClip);
    // The body stays in the scene for bodyRemoveDelay, so its controller, attack and colliders are
    // switched off now; otherwise it could go on acting and stopping shots until it is destroyed.
    if (controller) controller->controllerComponent().setEnabled(false);
    if (NpcAttack* attack = GetComponent<NpcAttack>().get()) attack->setEnabled(false);
    for (const Ref<Collider>& c : GetComponentsInChildren<Collider>(true))
        if (c) c->setEnabled(false);
    Destroy(gameObject(), bodyRemoveDelay);
}

} // namespace gw
