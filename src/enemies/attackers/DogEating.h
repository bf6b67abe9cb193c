#pragma once
// DogEating: a dog that eats, barks and then jumps at the intro camera, ending the intro.
// A timed sequence, every delay in scaled time:
//   start          eating sound; OtherDog comes on
//   + timestop     stopsound(): eating stops, barking starts
//   + kRunDelay    Attackoncamera(): its navigation agent runs to where Target_ is then
//   + kBiteDelay   dogbite(): the bite sound, barking stops
//   + kFinalDelay  finalstep() (counted from the run): the fly-through camera controller on
//                  FlyingCAmera (or below it) ends the intro; the dog is removed
// Steps still due when the dog is gone do not run. Sounds play only while
// PlayerPref::IsSoundOn.
//
// Target_ must be set before it starts (in the scene, or by a spawner right after copying
// it); without it the component logs an error naming its object when it starts and switches
// itself off.
//
// Scene fields: "Dog_eatingSound", "Dog_Barking", "Dog_Bite", "timestop" (seconds), "agr",
// "Target_", "OtherDog", "FlyingCAmera".
// Published methods: stopsound(), Attackoncamera(), dogbite(), finalstep().

#include "engine/core/Component.h"

namespace gw {

class AudioSource;
class NavMeshAgent;

class DogEating : public Component {
    GW_COMPONENT(DogEating, Component)
public:
    static void describe(TypeBuilder<DogEating>& t);

    static constexpr float kRunDelay = 2.5f;    // seconds from the first bark
    static constexpr float kBiteDelay = 1.f;    // seconds from the start of the run
    static constexpr float kFinalDelay = 1.5f;  // seconds from the start of the run

    Ref<AudioSource> Dog_eatingSound, Dog_Barking, Dog_Bite;
    float timestop = 1.f;            // seconds of eating
    Ref<NavMeshAgent> agr;           // its own agent, taken when it starts
    Ref<GameObject> Target_;         // what the dog runs at: the intro camera
    Ref<GameObject> OtherDog;
    Ref<GameObject> FlyingCAmera;    // carries the fly-through camera controller

    void stopsound();
    void Attackoncamera();
    void dogbite();
    void finalstep();

protected:
    void Start() override;

private:
    void endIntro();
};

} // namespace gw
