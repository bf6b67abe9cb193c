/*
 * Takes an ambusher from one distance check to a single scream and its own removal. Start collects
 * the model's animator and the navigation agent, and Update measures the distance to the target.
 * The behavior string is the one-way switch that lets scream run once, and the call that scream
 * schedules ends the object.
 */
#include "enemies/attackers/AttackonCamera.h"

#include "enemies/attackers/AttackerSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(AttackonCamera)

void AttackonCamera::describe(TypeBuilder<AttackonCamera>& t) {
    t.field("Target_", &AttackonCamera::Target_)
        .field("Zombie", &AttackonCamera::Zombie)
        .field("agr", &AttackonCamera::agr)
        .field("sound_scream", &AttackonCamera::sound_scream)
        .field("TargetDistance", &AttackonCamera::TargetDistance)
        .field("behavior", &AttackonCamera::behavior)
        .method("attacktoplayer", &AttackonCamera::attacktoplayer);
}

void AttackonCamera::Start() {
    if (!Target_) {
        attackers::refuse(*this, "Target_");
        return;
    }
    // Zombie is replaced only when the child exists; otherwise a reference set in the scene stays
    // and serves the animator lookup below.
    if (Transform* child = transform().Find("Zombie")) Zombie = Ref<GameObject>(child->gameObject());
    else Log::warning("AttackonCamera on '{}': no child 'Zombie'; its model neither idles nor screams", name());
    anim_ = attackers::animatorOfChild(Zombie.get(), "Zombie");
    if (anim_) anim_->Play("Zombie Idle");
    agr = GetComponent<NavMeshAgent>();
}

void AttackonCamera::Update() {
    // The target may be gone after Start accepted it; the ambusher then just keeps waiting.
    if (!Target_) return;
    TargetDistance = glm::distance(Target_->transform().position(), transform().position());
    if (behavior == "SeeTarget" && TargetDistance <= kScreamDistance) scream();
}

void AttackonCamera::scream() {
    if (anim_) anim_->Play("Scream");
    attackers::play(sound_scream);
    Invoke("attacktoplayer", kRemoveSeconds);
    // Leaving "SeeTarget" keeps the next frame from screaming again and scheduling a second
    // removal.
    behavior = "default";
    if (agr) agr->setEnabled(false);
}

void AttackonCamera::attacktoplayer() {
    // The source may sit on another object, which removing this one would not silence.
    attackers::stop(sound_scream);
    Destroy(gameObject());
}

} // namespace gw
