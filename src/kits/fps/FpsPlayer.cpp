/*
 * Keeps the player's hit points and turns their changes into mission reports, sounds and the end
 * of the game. Damage passes through the dead, amount and armor checks in that order before it
 * touches hitPoints; what gets through is recorded for the HUD, reported, and ends in die() or the
 * hurt sound. die() sets dead_, which stops further damage, healing and use, and schedules
 * GameOverCall(). Update() separately polls the use control.
 */
#include "kits/fps/FpsPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/MissionHooks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game_state/hooks/NpcController.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/ShotDispatch.h"

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(FpsPlayer)

void FpsPlayer::describe(TypeBuilder<FpsPlayer>& t) {
    t.field("hitPoints", &FpsPlayer::hitPoints)
        .field("maxHitPoints", &FpsPlayer::maxHitPoints)
        .field("gameOverDelay", &FpsPlayer::gameOverDelay)
        .field("audio", &FpsPlayer::audio)
        .field("hurtClip", &FpsPlayer::hurtClip)
        .field("dieClip", &FpsPlayer::dieClip)
        .method("ApplyDamage", &FpsPlayer::ApplyDamage)
        .method("HealPlayer", &FpsPlayer::HealPlayer)
        .field("useRange", &FpsPlayer::useRange)
        .method("GameOverCall", &FpsPlayer::GameOverCall)
        .method("Use", &FpsPlayer::Use);
}

void FpsPlayer::Start() { reportHealth(); }

void FpsPlayer::Update() {
    if (!dead_ && fpsinput::pressed(fpsinput::Use)) Use();
}

bool FpsPlayer::Use() {
    GameObject* cam = GameObject::Find("Main Camera").get();
    Transform& from = cam ? cam->transform() : transform();
    RaycastHit hit;
    // Triggers are passed over, and just the one hit returned is examined: if it is not on an NPC
    // or a child of one, Use() fails even when an NPC stands behind it.
    if (!Physics::Raycast(from.position(), from.forward(), hit, useRange, shots::defaultPlayerMask(), TriggerQuery::Ignore))
        return false;
    Collider* c = hit.collider.get();
    NpcController* npc = c ? kit::inParents<NpcController>(c->gameObject()) : nullptr;
    if (!npc) return false;
    npc->CommandNPC();
    return true;
}

void FpsPlayer::reportHealth() {
    if (MissionHooks* m = kit::missionHooks()) m->Health(hitPoints);
}

void FpsPlayer::ApplyDamage(float amount, GameObject* attacker, bool melee) {
    (void)melee;
    // The note is taken and cleared before any early return. Otherwise a blow ignored because of
    // armor or death would leave its place behind for a later, unrelated damage.
    const bool noted = blowNoted_;
    blowNoted_ = false;  // the note is for this damage only, taken or not
    if (dead_) return;
    if (!std::isfinite(amount) || amount < 0.f) {
        Log::warning("FPS Player: damage {} refused (must be a finite amount >= 0)", amount);
        return;
    }
    if (PlayerPref::IsPickArmor) {
        // IsStartArmor makes StartArmor() go out on the first absorbed hit only. Hits absorbed by
        // armor leave hitPoints, hitsTaken_ and the last attack as they were.
        if (!PlayerPref::IsStartArmor) {
            PlayerPref::IsStartArmor = true;
            if (MissionHooks* m = kit::missionHooks()) m->StartArmor();
        }
        return;
    }
    hitPoints -= amount;
    lastDamageTime_ = Time::time();
    lastAttacker_ = attacker;
    ++hitsTaken_;
    lastAttackKnown_ = attacker != nullptr || noted;
    // An attacker's own position wins over a noted place. With neither, blowFrom_ may still hold
    // an older place, which is why lastAttackKnown_ is false then and must be checked by the
    // reader.
    lastAttackFrom_ = attacker ? attacker->transform().position() : blowFrom_;
    // Reported before the death check and without a floor: 10 hit points less a damage of 25
    // reports -15, then die() runs.
    reportHealth();
    if (hitPoints <= 0.f) die();
    else kit::playSound(audio.get(), hurtClip);
}

void FpsPlayer::HealPlayer(float amount) {
    if (dead_) return;
    if (!std::isfinite(amount) || amount < 0.f) {
        Log::warning("FPS Player: heal {} refused (must be a finite amount >= 0)", amount);
        return;
    }
    // Capped at the maximum: 90 plus a heal of 25 gives 100 with the default maxHitPoints.
    hitPoints = std::min(maxHitPoints, hitPoints + amount);
    reportHealth();
}

void FpsPlayer::die() {
    dead_ = true;
    PlayerPref::IsGameOver = true;
    kit::playSound(audio.get(), dieClip);
    // The string must match the method name registered in describe().
    Invoke("GameOverCall", gameOverDelay);  // scaled time
}

void FpsPlayer::GameOverCall() {
    if (MissionHooks* m = kit::missionHooks()) m->GameOver();
}

} // namespace gw
