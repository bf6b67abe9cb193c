/*
 * Plays one named animation when the component starts. The Animator is looked up on the same
 * object, replacing any reference stored in anim; without one nothing plays.
 */
#include "enemies/ZombieController.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(ZombieController)

void ZombieController::describe(TypeBuilder<ZombieController>& t) {
    t.field("animationName", &ZombieController::animationName).field("anim", &ZombieController::anim);
}

void ZombieController::Start() {
    anim = GetComponent<Animator>();
    if (anim) anim->Play(animationName);
}

} // namespace gw
