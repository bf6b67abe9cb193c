/*
 * Plays a fixed chain of steps, each scheduled by an earlier one. Start schedules stopsound, which
 * schedules Attackoncamera, which schedules both dogbite and finalstep. There is no distance
 * check, so the bite and the end come on time whether or not the dog has reached its target.
 */
#include "enemies/attackers/DogEating.h"

#include "enemies/attackers/AttackerSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "game_state/hooks/FlythroughHooks.h"

namespace gw {

GW_REGISTER_COMPONENT(DogEating)

void DogEating::describe(TypeBuilder<DogEating>& t) {
    t.field("Dog_eatingSound", &DogEating::Dog_eatingSound)
        .field("Dog_Barking", &DogEating::Dog_Barking)
        .field("Dog_Bite", &DogEating::Dog_Bite)
        .field("timestop", &DogEating::timestop)
        .field("agr", &DogEating::agr)
        .field("Target_", &DogEating::Target_)
        .field("OtherDog", &DogEating::OtherDog)
        .field("FlyingCAmera", &DogEating::FlyingCAmera)
        .method("stopsound", &DogEating::stopsound)
        .method("Attackoncamera", &DogEating::Attackoncamera)
        .method("dogbite", &DogEating::dogbite)
        .method("finalstep", &DogEating::finalstep);
}

void DogEating::Start() {
    if (!Target_) {
        attackers::refuse(*this, "Target_");
        return;
    }
    attackers::play(Dog_eatingSound);
    // With the default timestop of 1 s, barking starts at 1 s, the run at 3.5 s, the bite at 4.5 s
    // and the end at 5 s.
    Invoke("stopsound", timestop);
    agr = GetComponent<NavMeshAgent>();
    if (OtherDog) OtherDog->SetActive(true);
}

void DogEating::stopsound() {
    attackers::stop(Dog_eatingSound);
    attackers::play(Dog_Barking);
    Invoke("Attackoncamera", kRunDelay);
}

void DogEating::Attackoncamera() {
    // The position is read once, so a target that moves afterwards is not followed.
    if (agr && Target_) agr->SetDestination(Target_->transform().position());
    Invoke("dogbite", kBiteDelay);
    // Both delays count from this call, which leaves 0.5 s between the bite and the removal.
    Invoke("finalstep", kFinalDelay);
}

void DogEating::dogbite() {
    attackers::play(Dog_Bite);
    attackers::stop(Dog_Barking);
}

void DogEating::finalstep() {
    endIntro();
    Destroy(gameObject());
}

// The controller sits on the camera itself; a level may name the camera's rig instead.
void DogEating::endIntro() {
    if (!FlyingCAmera) return;
    Ref<FlythroughHooks> intro = FlyingCAmera->GetComponent<FlythroughHooks>();
    // Reached only when FlyingCAmera itself has no hooks; the search then goes down through its
    // children. If that fails too, the dog is still removed but no intro is ended.
    if (!intro) intro = FlyingCAmera->GetComponentInChildren<FlythroughHooks>(true);
    if (intro) intro->delay();
}

} // namespace gw
