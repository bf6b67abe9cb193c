#pragma once
// AttackonCamera: an ambusher that waits idle and screams when its target comes close.
//
// When it starts it takes its child "Zombie" and plays "Zombie Idle" on the animation state
// machine of that child's own child "Zombie" (the model). The first frame Target_ is within
// kScreamDistance it plays "Scream" there with sound_scream, switches its navigation agent
// off and turns inert ("default"); kRemoveSeconds later (scaled time) attacktoplayer() stops
// the scream and removes the ambusher. It never harms the player.
//
// Target_ must be set before it starts (in the scene, or by a spawner right after copying
// it); without it the component logs an error naming its object when it starts and switches
// itself off.
//
// Scene fields: "Target_", "Zombie", "agr", "sound_scream", "TargetDistance", "behavior".
// Published methods: attacktoplayer().

#include "engine/core/Component.h"

#include <string>

namespace gw {

class Animator;
class AudioSource;
class NavMeshAgent;

class AttackonCamera : public Component {
    GW_COMPONENT(AttackonCamera, Component)
public:
    static void describe(TypeBuilder<AttackonCamera>& t);

    static constexpr float kScreamDistance = 4.5f;  // metres, inclusive
    static constexpr float kRemoveSeconds = 2.f;    // scaled time, from the scream

    Ref<GameObject> Target_;
    Ref<GameObject> Zombie;            // its child "Zombie", taken when it starts
    Ref<NavMeshAgent> agr;             // its own agent, taken when it starts
    Ref<AudioSource> sound_scream;
    float TargetDistance = 0.f;        // metres, this frame
    std::string behavior = "SeeTarget";

    void attacktoplayer();

protected:
    void Start() override;
    void Update() override;

private:
    void scream();

    Ref<Animator> anim_;  // on Zombie/Zombie
};

} // namespace gw
