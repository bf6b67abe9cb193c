#pragma once
// EvilLaughing3level: an attacker that laughs, threatens and then strikes at the camera.
//
// When it starts, two routines (scaled time) play asEvilLaughing kLaughSeconds later and
// asIWillKillYou kThreatSeconds later. The first frame Target_ is within kAttackDistance it
// plays "attack" on its animation state machine (its own, or the first below it) with
// asAttack, shakes the target kShakeDelaySeconds later (Shakecamera), removes AllZombie
// kAllZombieGoneSeconds later and turns inert ("default"). Sounds play only while
// PlayerPref::IsSoundOn.
//
// Shakecamera(): a rotation punch of Target_'s object, kShakeDegrees about x over
// kShakeSeconds (scaled time); the object comes back to its rotation of before.
// KillAllZombie() (for scene events): stops the three sounds and removes AllZombie now.
//
// Target_ must be set before it starts (in the scene, or by a spawner right after copying
// it); without it the component logs an error naming its object when it starts and switches
// itself off.
//
// Scene fields: "asEvilLaughing", "asIWillKillYou", "asAttack", "behavior", "TargetDistance",
// "Target_", "AllZombie". Published methods: Shakecamera(), KillAllZombie().

#include "engine/core/Component.h"

#include <string>

namespace gw {

class Animator;
class AudioSource;

class EvilLaughing3level : public Component {
    GW_COMPONENT(EvilLaughing3level, Component)
public:
    static void describe(TypeBuilder<EvilLaughing3level>& t);

    static constexpr float kLaughSeconds = 4.f;           // scaled time, from start
    static constexpr float kThreatSeconds = 10.f;         // scaled time, from start
    static constexpr float kAttackDistance = 6.f;         // metres, inclusive
    static constexpr float kShakeDelaySeconds = 1.f;      // scaled time, from the attack
    static constexpr float kAllZombieGoneSeconds = 10.f;  // scaled time, from the attack
    static constexpr float kShakeDegrees = 100.f;         // about x
    static constexpr float kShakeSeconds = 1.5f;          // scaled time

    Ref<AudioSource> asEvilLaughing, asIWillKillYou, asAttack;
    std::string behavior = "SeeTarget";
    float TargetDistance = 0.f;  // metres, this frame
    Ref<GameObject> Target_;
    Ref<GameObject> AllZombie;   // holds the zombies of the scene

    void Shakecamera();
    void KillAllZombie();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine playAfter(Ref<AudioSource> source, float seconds);
    void attack();

    Ref<Animator> anim_;
};

} // namespace gw
