/*
 * Moves a car along two waypoints and sets off the sounds, removals and effects that belong to
 * each arrival. Start sends the agent to the first point and sets the state string that Update
 * dispatches on; each driving state measures its own distance and moves to the next state on
 * arrival. Two steps run from timers instead: Delaysound for the engine and attacktoplayer for the
 * riders.
 */
#include "enemies/attackers/CarMovement.h"

#include "enemies/attackers/AttackerSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/store/Prefs.h"
#include "game_state/PrefKeys.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(CarMovement)

void CarMovement::describe(TypeBuilder<CarMovement>& t) {
    t.field("P1", &CarMovement::P1)
        .field("P2", &CarMovement::P2)
        .field("agr", &CarMovement::agr)
        .field("Fire", &CarMovement::Fire)
        .field("Zombie", &CarMovement::Zombie)
        .field("sound_CarCrash", &CarMovement::sound_CarCrash)
        .field("sound_engine", &CarMovement::sound_engine)
        .field("sound_Monster", &CarMovement::sound_Monster)
        .field("TargetDistance", &CarMovement::TargetDistance)
        .field("behavior", &CarMovement::behavior)
        .field("IsReachAtTarget", &CarMovement::IsReachAtTarget)
        .method("Delaysound", &CarMovement::Delaysound)
        .method("attacktoplayer", &CarMovement::attacktoplayer);
}

int CarMovement::storedSound() { return Prefs::GetInt(PrefKeys::sound, 1); }

void CarMovement::Start() {
    if (!P1 || !P2) {
        // When both points are missing only P1 is named; P2 is reported once P1 has been set.
        attackers::refuse(*this, !P1 ? "P1" : "P2");
        return;
    }
    agr = GetComponent<NavMeshAgent>();
    if (agr && P1) agr->SetDestination(P1->transform().position());
    // An empty rider slot, or a rider without the child or its Animator, is skipped.
    for (const Ref<GameObject>& rider : Zombie)
        if (Ref<Animator> anim = attackers::animatorOfChild(rider.get(), "Zombie")) anim->Play("carattack");
    // The riders' voices start with them; the scene's sources never play on their own, so
    // that they keep to the sound setting.
    if (sound_Monster && !sound_Monster->isPlaying()) attackers::play(sound_Monster);
    // Overwrites any state stored in the scene. The field's default value, "default", would leave
    // Update with nothing to do, and neither arrival would be noticed.
    behavior = "FirstTarget";
    Invoke("Delaysound", kEngineDelaySeconds);
    if (storedSound() == 0)
        if (Ref<AudioSource> own = GetComponent<AudioSource>()) own->volume = 1.f;
}

void CarMovement::Delaysound() {
    attackers::play(sound_engine);
    // Two settings meet here: play follows PlayerPref::IsSoundOn, while the volumes follow the
    // stored value. Any value but 1 leaves the volumes as they are.
    if (storedSound() != 1) return;
    if (sound_Monster) sound_Monster->volume = kSoundOnVolume;
    if (sound_engine) sound_engine->volume = kSoundOnVolume;
}

void CarMovement::Update() {
    // The else keeps both legs from running in one call: after a crash this frame, the distance to
    // P2 is first measured on the next.
    if (behavior == "FirstTarget") driveToFirstTarget();
    else if (behavior == "SecondTarget") driveToSecondTarget();
}

void CarMovement::driveToFirstTarget() {
    if (!P1) return;
    TargetDistance = glm::distance(P1->transform().position(), transform().position());
    // Arrival counts within a radius, because a measured distance seldom becomes exactly zero: 0.4
    // m passes, 0.6 m keeps driving.
    if (TargetDistance <= kFirstReach) crash();
}

void CarMovement::crash() {
    if (agr && P2) agr->SetDestination(P2->transform().position());
    behavior = "SecondTarget";
    attackers::play(sound_CarCrash);
    attackers::stop(sound_engine);
    attackers::stop(sound_Monster);
}

void CarMovement::driveToSecondTarget() {
    if (!P2) return;
    TargetDistance = glm::distance(P2->transform().position(), transform().position());
    // The flag is a second lock beside the state. If the scene stores it as true, reaching P2
    // triggers nothing.
    if (TargetDistance <= kSecondReach && !IsReachAtTarget) stopAtTarget();
}

void CarMovement::stopAtTarget() {
    Invoke("attacktoplayer", kRidersGoneSeconds);
    IsReachAtTarget = true;
    behavior = "default";
    // The agent goes off before the obstacle comes on, so the two do not work against each other
    // on the same car.
    if (agr) agr->setEnabled(false);
    if (Ref<NavMeshObstacle> obstacle = GetComponent<NavMeshObstacle>()) obstacle->setEnabled(true);
    if (Fire) Fire->SetActive(true);
}

void CarMovement::attacktoplayer() {
    // The check skips empty slots and riders that are already gone.
    for (const Ref<GameObject>& rider : Zombie)
        if (rider) Destroy(rider.get());
}

} // namespace gw
