/*
 * Drives a captive through a small state machine held in the string behavior. Rescue_hostage and
 * Die are the outside triggers, while Update turns a pending state into agent and animator calls
 * and then falls back to "default". Start must have cached the agent and animator first, and Die
 * ends the updates through isDead.
 */
#include "mission/objectives/Hostage.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "game_state/PlayerPref.h"
#include "mission/GP_manager.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(Hostage)

void Hostage::describe(TypeBuilder<Hostage>& t)
{
    t.field("behavior", &Hostage::behavior)
        .field("Target", &Hostage::Target)
        .field("Player", &Hostage::Player)
        .field("RescueAfterKillEnemies", &Hostage::RescueAfterKillEnemies)
        .field("KillEnemies", &Hostage::KillEnemies)
        .field("isDead", &Hostage::isDead);
    t.method("Die", &Hostage::Die)
        .method("Rescue_hostage", &Hostage::Rescue_hostage)
        .method("ShowWindowGameover", &Hostage::ShowWindowGameover);
}

void Hostage::Start()
{
    agent_ = GetComponent<NavMeshAgent>();
    animator_ = GetComponent<Animator>();
    // Without this flag manager_ stays empty, and ShowWindowGameover then does nothing.
    if (PlayerPref::is_apply_chang)
        if (GameObject* gp = GameObject::Find("GP_Manager").get()) manager_ = gp->GetComponent<GP_manager>();
    if (Animator* a = animator_.get()) a->SetLayerWeight(1, 1.f);
}

void Hostage::Update()
{
    if (isDead) return;
    if (GameObject* target = Target.get()) {
        targetDistance_ = glm::distance(transform().position(), target->transform().position());
        // Tested before "Fredom" is handled, so a hostage freed within 1 m of its target goes
        // straight to idle. It is set again on each frame spent in range.
        if (targetDistance_ <= kReachDistance) behavior = "ReachToTargetPosition";
    }
    if (behavior == "Fredom") {
        if (NavMeshAgent* a = agent_.get(); a && Target) {
            a->Resume();
            a->SetDestination(Target->transform().position());
        }
        playUnlessPlaying("Run");
        behavior = "default";
    }
    if (behavior == "ReachToTargetPosition") {
        playUnlessPlaying("Idle");
        behavior = "default";
        if (NavMeshAgent* a = agent_.get()) a->Stop();
    }
}

// Restarting a state on every frame would hold it at its first pose, so Play is skipped while that
// state is already running.
void Hostage::playUnlessPlaying(const std::string& state)
{
    if (Animator* a = animator_.get(); a && !a->IsInState(state)) a->Play(state);
}

void Hostage::Rescue_hostage()
{
    Log::info("Rescue Hostage");
    KillEnemies += 1;
    // Equality makes the release happen once: with a threshold of 2, the second death frees the
    // hostage and a third changes nothing.
    if (KillEnemies == RescueAfterKillEnemies) behavior = "Fredom";
}

void Hostage::Die()
{
    Log::info("Die Hostage");
    if (isDead) return;
    isDead = true;
    if (NavMeshAgent* a = agent_.get()) a->Stop();
    if (Animator* a = animator_.get()) a->Play("Death");
    Destroy(gameObject(), kRemoveSeconds);
    // The game over comes at 2 s, well before the object is removed at 10 s, so this component
    // still exists to receive the call.
    Invoke("ShowWindowGameover", kGameOverSeconds);
}

void Hostage::ShowWindowGameover()
{
    if (GP_manager* m = manager_.get()) m->GameOver();
}

} // namespace gw
