/*
 * Runs a scripted attacker that speaks on timers and attacks once when its target comes near.
 * Start launches two independent coroutines for the voices, while Update watches the distance and
 * hands over to attack, which moves behavior out of "SeeTarget" so that it does not repeat. The
 * attack does not cancel the voices, so one still waiting can play after it.
 */
#include "enemies/attackers/EvilLaughing3level.h"

#include "enemies/attackers/AttackerSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tween.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(EvilLaughing3level)

void EvilLaughing3level::describe(TypeBuilder<EvilLaughing3level>& t) {
    t.field("asEvilLaughing", &EvilLaughing3level::asEvilLaughing)
        .field("asIWillKillYou", &EvilLaughing3level::asIWillKillYou)
        .field("asAttack", &EvilLaughing3level::asAttack)
        .field("behavior", &EvilLaughing3level::behavior)
        .field("TargetDistance", &EvilLaughing3level::TargetDistance)
        .field("Target_", &EvilLaughing3level::Target_)
        .field("AllZombie", &EvilLaughing3level::AllZombie)
        .method("Shakecamera", &EvilLaughing3level::Shakecamera)
        .method("KillAllZombie", &EvilLaughing3level::KillAllZombie);
}

void EvilLaughing3level::Awake() {
    // Awake comes before Start, so the animator is already looked up when the first Update may
    // call attack.
    anim_ = GetComponentInChildren<Animator>(true);
}

void EvilLaughing3level::Start() {
    if (!Target_) {
        attackers::refuse(*this, "Target_");
        return;
    }
    // Both waits begin together, so each delay counts from Start and not from the end of the other
    // sound.
    StartCoroutine(playAfter(asEvilLaughing, kLaughSeconds));
    StartCoroutine(playAfter(asIWillKillYou, kThreatSeconds));
}

// The source is taken by value because the coroutine outlives the call; a reference parameter
// could dangle by the time the wait ends.
Routine EvilLaughing3level::playAfter(Ref<AudioSource> source, float seconds) {
    co_await WaitForSeconds{seconds};  // scaled time
    attackers::play(source);
}

void EvilLaughing3level::Update() {
    if (!Target_) return;
    TargetDistance = glm::distance(Target_->transform().position(), transform().position());
    if (behavior == "SeeTarget" && TargetDistance <= kAttackDistance) attack();
}

void EvilLaughing3level::attack() {
    if (anim_) anim_->Play("attack");
    attackers::play(asAttack);
    Invoke("Shakecamera", kShakeDelaySeconds);
    // The removal is timed by Destroy itself and does not go through KillAllZombie, so the sounds
    // are left playing.
    if (AllZombie) Destroy(AllZombie.get(), kAllZombieGoneSeconds);
    behavior = "default";
}

void EvilLaughing3level::Shakecamera() {
    // Checked again because the target may have gone during the delay. Only the first angle is
    // set, so the shake turns about the x axis alone.
    if (Target_) Tween::PunchRotation(*Target_, {kShakeDegrees, 0.f, 0.f}, kShakeSeconds);
}

void EvilLaughing3level::KillAllZombie() {
    // Stopping ends what is playing now; a voice still waiting in playAfter is not cancelled by
    // it.
    attackers::stop(asEvilLaughing);
    attackers::stop(asIWillKillYou);
    attackers::stop(asAttack);
    if (AllZombie) Destroy(AllZombie.get());
}

} // namespace gw
