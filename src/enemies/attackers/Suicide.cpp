/*
 * Drives a bomber that closes in on Target_, gives one warning and then detonates. Each Update
 * measures the distance and from it decides whether to run nearTarget(), approach() or the final
 * Attack(). The state they share is isDead: Attack() sets it and Update returns on it, so a
 * detonation set off from outside also ends the chase.
 */
#include "enemies/attackers/Suicide.h"

#include "enemies/attackers/AttackerSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "game_state/hooks/BomberWarningHooks.h"
#include "game_state/hooks/DescribeHooks.h"
#include "game_state/hooks/TimeoverHooks.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(Suicide)

void Suicide::describe(TypeBuilder<Suicide>& t) {
    describeBomberHooks(t);
    t.field("Target_", &Suicide::Target_)
        .field("anim", &Suicide::anim)
        .field("is_suiciderNearbyShow", &Suicide::is_suiciderNearbyShow)
        .field("isDead", &Suicide::isDead)
        .field("playerDistance", &Suicide::playerDistance);
}

// Taken at wake-up, so a shot in the bomber's first frame already finds them.
void Suicide::Awake() {
    if (!anim) anim = GetComponentInChildren<Animator>(true);
    agent_ = GetComponent<NavMeshAgent>();
}

void Suicide::Start() {
    if (!Target_) {
        attackers::refuse(*this, "Target_");
        return;
    }
    is_suiciderNearbyShow = false;
}

void Suicide::Update() {
    if (isDead || !Target_) return;
    playerDistance = glm::distance(Target_->transform().position(), transform().position());
    // The detonation test is nested, so a bomber that starts 2 m away still goes through
    // nearTarget() before Attack() in the same frame.
    if (playerDistance < kNearDistance) {
        nearTarget();
        if (playerDistance < kDetonateDistance) {
            Attack();
            gameObject()->SetActive(false);
            return;
        }
    }
    approach();
}

void Suicide::nearTarget() {
    if (anim) anim->SetLayerWeight(kNearLayer, kNearLayerWeight);
    // Set before the early return, so the weight is applied again in every near frame while the
    // notice is asked for once.
    if (is_suiciderNearbyShow) return;
    is_suiciderNearbyShow = true;
    if (Ref<BomberWarningHooks> notices = attackers::onMissionManager<BomberWarningHooks>()) notices->ExtraTextShow_in();
}

void Suicide::approach() {
    if (!agent_ || !agent_->isActiveAndEnabled()) return;
    const glm::vec3 at = Target_->transform().position();
    // heading_ starts at the world origin, so without hasHeading_ a target standing 0.2 m from the
    // origin would count as already aimed at and the agent would get no destination.
    if (hasHeading_ && glm::distance(at, heading_) < kRepathDistance) return;
    heading_ = at;
    hasHeading_ = true;
    agent_->SetDestination(at);
}

// Marked first: the one detonation of this bomber, however it is set off.
void Suicide::Attack() {
    if (isDead || !enabled()) return;
    isDead = true;
    if (agent_) agent_->Stop();
    if (Ref<TimeoverHooks> manager = attackers::onMissionManager<TimeoverHooks>()) manager->Timeover(transform().position());
}

} // namespace gw
