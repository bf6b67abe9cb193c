#pragma once
// MenuS: the little scene that loops behind the main menu. Two dogs idle, bark and attack,
// a hurt zombie lies about, and the main zombie keeps attacking a car that shakes and
// clangs under the blows. Everything is driven by delayed calls by name (Invoke, scaled
// time) and random draws from the engine's generator:
//
//   start          StartDReaction; Scream after 12 s; ZombieIdle after 4 s
//   StartDReaction dog 1 "attack", dog 2 "Idle_1", hurt zombie "hurt", dog idle sound;
//                  BarkingDog after 6 s
//   BarkingDog     both dogs "Barking", hurt zombie "idle", barking sound;
//                  IdleStart after tempTime s, ZombieIdle after 2 s
//   IdleStart      barking stops, dog 1 "Idlle2", dog 2 "Idle2"; after 25 s BarkingDog
//                  (even draw of 0..199) or StartDReaction (odd); ZombieIdle after 12 s and 20 s
//   ZombieIdle     draw 0..99: "attackoncar1" (not a multiple of 4, so 3 in 4) with
//                  ZombieAttack1 after 0.5 s, else "attackoncar2" with ZombieAttack2;
//                  Shakecar and hitoncar after 1.5 s
//   Scream         main zombie "Scream", first attack sound; ZombieIdle after 2..4 whole s
//
// Car attacks may overlap (ZombieIdle is scheduled from several places); each plays its own
// animation, sounds and shake. The pending calls die with the menu scene.
//
// soundon / soundoff are the sound switches of the menu: soundon sets the six sources to
// volume 1 only while "sound" reads 1; soundoff sets them to 0.

#include "engine/core/Component.h"

namespace gw {

class Animator;
class AudioSource;

class MenuS : public Component {
    GW_COMPONENT(MenuS, Component)
public:
    static void describe(TypeBuilder<MenuS>& t);

    Ref<AudioSource> AS_DogIdle;
    Ref<AudioSource> AS_DogBarking;
    Ref<AudioSource> AS_ZombieAttack_1;  // also the scream's sound
    Ref<AudioSource> AS_ZombieAttack_2;
    Ref<AudioSource> AS_ZombieScream;    // only the volume switches touch it
    Ref<AudioSource> AS_Hitoncar;
    Ref<Animator> D_animtor1, D_animtor2;  // the two dogs
    Ref<Animator> Zombie_hurt;
    Ref<Animator> Zombie_Main;             // the one attacking the car
    Ref<GameObject> Car;
    float tempTime = 0.0f;                 // seconds from barking to the dogs' quiet phase

    void StartDReaction();
    void BarkingDog();
    void IdleStart();
    void ZombieIdle();
    void ZombieAttack1();
    void ZombieAttack2();
    void Shakecar();
    void Scream();
    void hitoncar();
    void soundon();
    void soundoff();

protected:
    void Start() override;

private:
    void setVolumes(float volume);
};

} // namespace gw
