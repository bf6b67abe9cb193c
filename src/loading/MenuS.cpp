/*
 * Runs a looping background scene as a chain of delayed calls, each phase scheduling the next, so
 * no Update and no phase variable are needed. The dogs' chain is the loop: StartDReaction,
 * BarkingDog, IdleStart, then back to one of the first two. ZombieIdle does not schedule itself;
 * attacks recur because the dogs' phases keep asking for them, three per lap. Invoke finds its
 * targets by string, so renaming a handler means changing these strings too.
 */
#include "loading/MenuS.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "game_state/PrefKeys.h"

namespace gw {

namespace {
// Delays of the timeline, in seconds of scaled time (Invoke).
constexpr float kFirstScream = 12.0f;
constexpr float kFirstCarAttack = 4.0f;
constexpr float kIdleToBarking = 6.0f;
constexpr float kBarkingToCarAttack = 2.0f;
constexpr float kQuietPhase = 25.0f;
constexpr float kQuietCarAttacks[] = {12.0f, 20.0f};
constexpr float kBlowToSound = 0.5f;
constexpr float kBlowToImpact = 1.5f;
constexpr float kCarShakeDegrees = 20.0f;
constexpr float kCarShakeSeconds = 2.0f;  // scaled, like every tween of the scene

// An empty reference is skipped, so a scene without one of the actors still runs the rest of the
// timeline.
void play(const Ref<Animator>& animator, const char* state) {
    if (Animator* a = animator.get()) a->Play(state);
}
void play(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->Play();
}
} // namespace

GW_REGISTER_COMPONENT(MenuS)

void MenuS::describe(TypeBuilder<MenuS>& t) {
    t.field("AS_DogIdle", &MenuS::AS_DogIdle)
        .field("AS_DogBarking", &MenuS::AS_DogBarking)
        .field("AS_ZombieAttack_1", &MenuS::AS_ZombieAttack_1)
        .field("AS_ZombieAttack_2", &MenuS::AS_ZombieAttack_2)
        .field("AS_ZombieScream", &MenuS::AS_ZombieScream)
        .field("AS_Hitoncar", &MenuS::AS_Hitoncar)
        .field("D_animtor1", &MenuS::D_animtor1)
        .field("D_animtor2", &MenuS::D_animtor2)
        .field("Zombie_hurt", &MenuS::Zombie_hurt)
        .field("Zombie_Main", &MenuS::Zombie_Main)
        .field("Car", &MenuS::Car)
        .field("tempTime", &MenuS::tempTime)
        .method("StartDReaction", &MenuS::StartDReaction)
        .method("BarkingDog", &MenuS::BarkingDog)
        .method("IdleStart", &MenuS::IdleStart)
        .method("ZombieIdle", &MenuS::ZombieIdle)
        .method("ZombieAttack1", &MenuS::ZombieAttack1)
        .method("ZombieAttack2", &MenuS::ZombieAttack2)
        .method("Shakecar", &MenuS::Shakecar)
        .method("Scream", &MenuS::Scream)
        .method("hitoncar", &MenuS::hitoncar)
        .method("soundon", &MenuS::soundon)
        .method("soundoff", &MenuS::soundoff);
}

void MenuS::Start() {
    StartDReaction();
    Invoke("Scream", kFirstScream);
    // The opening attack lands at 4 + 1.5 = 5.5 s, just before the dogs start barking at 6 s.
    Invoke("ZombieIdle", kFirstCarAttack);
}

void MenuS::StartDReaction() {
    play(D_animtor1, "attack");
    play(D_animtor2, "Idle_1");
    play(Zombie_hurt, "hurt");
    play(AS_DogIdle);
    Invoke("BarkingDog", kIdleToBarking);
}

void MenuS::BarkingDog() {
    play(D_animtor1, "Barking");
    play(D_animtor2, "Barking");
    play(Zombie_hurt, "idle");
    play(AS_DogBarking);
    Invoke("IdleStart", tempTime);
    Invoke("ZombieIdle", kBarkingToCarAttack);
}

void MenuS::IdleStart() {
    if (AudioSource* s = AS_DogBarking.get()) s->Stop();
    play(D_animtor1, "Idlle2");
    play(D_animtor2, "Idle2");
    // A lap that returns through StartDReaction takes 6 s longer than one that goes straight to
    // BarkingDog.
    Invoke(Random::Range(0, 200) % 2 == 0 ? "BarkingDog" : "StartDReaction", kQuietPhase);
    // The later attack ends its shake at 20 + 1.5 + 2 = 23.5 s, inside the 25 s quiet phase.
    for (float delay : kQuietCarAttacks) Invoke("ZombieIdle", delay);
}

void MenuS::ZombieIdle() {
    // One draw picks both the animation and its sound, so the two stay matched; 25 of the 100
    // values are multiples of 4 and give the second pair.
    const bool first = Random::Range(0, 100) % 4 != 0;
    play(Zombie_Main, first ? "attackoncar1" : "attackoncar2");
    Invoke(first ? "ZombieAttack1" : "ZombieAttack2", kBlowToSound);
    Invoke("Shakecar", kBlowToImpact);
    Invoke("hitoncar", kBlowToImpact);
}

void MenuS::ZombieAttack1() { play(AS_ZombieAttack_1); }

void MenuS::ZombieAttack2() { play(AS_ZombieAttack_2); }

void MenuS::Shakecar() {
    if (GameObject* car = Car.get()) Tween::PunchRotation(*car, {kCarShakeDegrees, 0.0f, 0.0f}, kCarShakeSeconds);
}

void MenuS::Scream() {
    play(Zombie_Main, "Scream");
    play(AS_ZombieAttack_1);
    Invoke("ZombieIdle", static_cast<float>(Random::Range(2, 5)));
}

void MenuS::hitoncar() { play(AS_Hitoncar); }

void MenuS::soundon() {
    if (Prefs::GetInt(PrefKeys::sound, 0) == 1) setVolumes(1.0f);
}

void MenuS::soundoff() { setVolumes(0.0f); }

// Only the volume changes, so the timeline and its Play calls go on unheard while sound is off.
void MenuS::setVolumes(float volume) {
    for (const Ref<AudioSource>* s : {&AS_DogIdle, &AS_DogBarking, &AS_ZombieAttack_1, &AS_ZombieAttack_2, &AS_ZombieScream, &AS_Hitoncar})
        if (AudioSource* source = s->get()) source->volume = volume;
}

} // namespace gw
