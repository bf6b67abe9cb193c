#include "enemies/AI_For_Zombie.h"

#include "enemies/ZombieMissionLink.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/DescribeHooks.h"
#include "game_state/hooks/MissionHooks.h"
#include "kits/fps/FpsPlayer.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(AI_For_Zombie)

void AI_For_Zombie::describe(TypeBuilder<AI_For_Zombie>& t) {
    describeZombieHooks(t);
    t.field("Target_", &AI_For_Zombie::Target_)
        .field("Zombie_power", &AI_For_Zombie::Zombie_power)
        .field("Is_zombie_kill", &AI_For_Zombie::Is_zombie_kill)
        .field("acHurt", &AI_For_Zombie::acHurt)
        .field("acDeath", &AI_For_Zombie::acDeath)
        .field("acGrowl", &AI_For_Zombie::acGrowl)
        .field("acAttack", &AI_For_Zombie::acAttack)
        .field("behavior", &AI_For_Zombie::behavior)
        .field("TargetDistance", &AI_For_Zombie::TargetDistance)
        .field("is_play_hurtsound", &AI_For_Zombie::is_play_hurtsound)
        .method("Hit", &AI_For_Zombie::Hit);
}

FpsPlayer* AI_For_Zombie::player() const { return player_.get(); }

// The agent and the state machine are taken at wake-up, so a hit in the spawn frame (before
// Start) still stops the agent and plays the pose.
void AI_For_Zombie::Awake() {
    nav = GetComponent<NavMeshAgent>();
    anim = GetComponentInChildren<Animator>(true);
    if (anim) Log::debug("anim   ==   play  ");
}

void AI_For_Zombie::Start() {
    if (!Target_)
        Log::warning("AI_For_Zombie on '{}': no Target_ when it started; it stands still and never strikes", name());
    else if (nav)
        nav->SetDestination(Target_->transform().position());
    if (Ref<GameObject> p = GameObject::Find("FPS Player")) player_ = p->GetComponent<FpsPlayer>();
    // The first growl soon after it appears, so a zombie coming is heard; the offset comes
    // from the object, not the game's random numbers, which the missions replay by seed.
    nextGrowl_ = Time::time() + 0.5f + static_cast<float>(gameObject()->id().index % 7) * 0.3f;
}

void AI_For_Zombie::Update() {
    if (!Target_) return;
    if (!Is_zombie_kill && behavior == "SeeTarget" && Time::time() >= nextGrowl_) {
        nextGrowl_ = Time::time() + kGrowlSeconds + static_cast<float>(gameObject()->id().index % 5) * 0.5f;
        if (PlayerPref::IsSoundOn) playSound(acGrowl);
    }
    TargetDistance = glm::distance(Target_->transform().position(), transform().position());
    // A corpse lying near the player must not strike.
    if (Is_zombie_kill || behavior != "SeeTarget" || TargetDistance > kStrikeDistance) return;
    Log::debug("behavior   = rrrrrr  ");
    behavior = "default";
    Hit();
    Destroy(gameObject(), kRemoveAfterStrikeSeconds);
}

void AI_For_Zombie::Hit() {
    if (Is_zombie_kill) return;
    if (anim) anim->Play("attack");
    if (PlayerPref::IsSoundOn) playSound(acAttack);
    if (!player_) return;
    player_->noteBlowFrom(transform().position());  // the blow names no attacker; the HUD still shows its side
    player_->ApplyDamage(kStrikeDamage, nullptr, true);
}

void AI_For_Zombie::ApplyDemange(float demage) {
    if (Is_zombie_kill) return;
    Zombie_power -= demage;
    if (Zombie_power > 0.f) takeHurt();
    else die();
}

void AI_For_Zombie::takeHurt() {
    if (anim) anim->Play("hit");
    if (is_play_hurtsound) return;
    if (!GetComponent<AudioSource>() || !PlayerPref::IsSoundOn) return;
    playSound(acHurt);
    is_play_hurtsound = true;
}

void AI_For_Zombie::die() {
    // Marked first, so nothing the kill report sets off can count this zombie twice.
    Is_zombie_kill = true;
    reportKill();
    playDeathPose();
    if (PlayerPref::IsSoundOn) playSound(acDeath);
    if (Ref<CapsuleCollider> body = GetComponent<CapsuleCollider>()) body->setEnabled(false);
    Destroy(gameObject(), kRemoveAfterDeathSeconds);
    if (nav) nav->Stop();
}

void AI_For_Zombie::reportKill() {
    PlayerPref::KillEnemy += 1;
    if (Ref<MissionHooks> manager = zombieMissionManager()) manager->KillEnemy();
}

void AI_For_Zombie::playDeathPose() {
    const int draw = Random::Range(0, 100);
    if (anim) anim->Play(draw % 2 == 1 ? "death2" : "death1");
}

void AI_For_Zombie::playSound(const std::string& clip) {
    if (clip.empty()) return;
    if (Ref<AudioSource> source = GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

} // namespace gw
